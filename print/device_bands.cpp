/*
 * Draws the image on the page band by band when there is no usable cached DIB. PrintPDFBands gets
 * one band buffer from AllocateBand and uses it again for every band: FillBand converts image
 * lines into it, then DrawBand puts them on the page. The vertical stretch is done by choosing
 * lines in FillBand, so the drawing calls stretch in width alone. The buffer, palette and
 * information block are shared by all bands and released after the last.
 */
#include "print/device_bands.h"

#include <algorithm>
#include <cstring>

#include "base/options.h"
#include "base/pump_messages.h"
#include "display/dib_format.h"
#include "display/dib_utilities.h"
#include "display/selected_palette.h"
#include "image/small_routines.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/global_memory.h"
#include "resources/shell_ids.h"
#include "shell/message_boxes.h"
#include "shell/shell_state.h"
#include "shell/watch_box.h"

namespace {

constexpr LONG kFirstBandBits = 131072;
constexpr int kLeastBandRows = 8;

// The band's memory: the rows, and without DIBs to the device a bitmap of them in a memory DC.
struct BandBuffers {
  HGLOBAL rows = nullptr;
  HBITMAP bitmap = nullptr;
  HDC memory = nullptr;
  HGDIOBJ previousBitmap = nullptr;
  int count = 0;

  // The old bitmap is selected back first, since GDI does not delete a bitmap that a DC still
  // holds. Clearing the fields lets AllocateBand try again with the same struct.
  void Free() {
    if (memory) {
      SelectObject(memory, previousBitmap);
      DeleteDC(memory);
    }
    if (bitmap) DeleteObject(bitmap);
    if (rows) GlobalFree(rows);
    *this = BandBuffers{};
  }
};

// The first band holds 16 KB of the printer's pixels across the printed width; under memory
// pressure it shrinks by about a fiftieth at a time, down to 8 rows.
bool AllocateBand(HDC dc, const PDFImage& image, const DIBFormat& format, const DeviceRects& r,
                  bool dibToDevice, BandBuffers& band) {
  const LONG bitsPerPixel = std::max(1, GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES));
  // At 1 bit per pixel and a printed width of 2400 this gives 131072 / 2400 = 54 rows; at 24 bits
  // it gives 131072 / 57600 = 2.
  const int first = static_cast<int>(std::max<LONG>(1, kFirstBandBits / (bitsPerPixel * r.dw)));
  const int step = first > kLeastBandRows ? (first - kLeastBandRows) / 50 + 1 : 1;
  // The test n == first gives a starting count below 8 its one try; the next smaller count then
  // ends the loop.
  for (int n = first; n >= kLeastBandRows || n == first; n -= step) {
    band.count = n;
    band.rows = GlobalAlloc(GMEM_FIXED, static_cast<DWORD>(n) * static_cast<DWORD>(format.rowBytes) + 1);
    bool made = band.rows != nullptr;
    if (made && !dibToDevice) {
      band.bitmap = CreateCompatibleBitmap(dc, RoundUp(image.width, 8), n);
      band.memory = band.bitmap ? CreateCompatibleDC(dc) : nullptr;
      band.previousBitmap = band.memory ? SelectObject(band.memory, band.bitmap) : nullptr;
      made = band.previousBitmap != nullptr;
    }
    if (made) return true;
    band.Free();
  }
  return false;
}

// The image line that page row i of the destination shows.
int SourceLine(const DeviceRects& r, int i) {
  // With sh 100 and dh 300, page rows 0 to 2 show line sy and row 3 shows sy + 1. The product is
  // formed in 64 bits so that it cannot overflow.
  return r.sy + static_cast<int>(static_cast<long long>(i) * r.sh / r.dh);
}

// Fills the top k rows of the band with the lines of page rows first .. first + k - 1, letting
// other work run every MultitaskPrint rows; a row that shows the line of the row above it is a
// copy of that row.
bool FillBand(PDFImage& image, const DIBFormat& format, const DeviceRects& r, int first, int k, BYTE* bits,
              int bandRows, int& lastLine) {
  const auto rowBytes = static_cast<std::size_t>(format.rowBytes);
  const int interval = ProgramOptions().MultitaskPrint;
  for (int j = 0; j < k; ++j) {
    // Counted in page rows, so the interval runs on across band borders.
    YieldEvery(first + j, interval);
    // The DIB is bottom-up: page row j lies bandRows - 1 - j rows into the memory, and the row
    // above it on the page lies one rowBytes further on.
    BYTE* row = bits + static_cast<std::size_t>(bandRows - 1 - j) * rowBytes;
    const int line = SourceLine(r, first + j);
    // The first row of a band is converted even when it repeats lastLine, because the row above it
    // belonged to the previous band and the copy would read past the buffer.
    if (j > 0 && line == lastLine) {
      std::memcpy(row, row + rowBytes, rowBytes);
      continue;
    }
    if (!FillDIBRows(image, format, line, 1, row, 1)) return false;
    lastLine = line;
  }
  return true;
}

bool DrawBand(HDC dc, const DeviceRects& r, const BandBuffers& band, const BITMAPINFO* info, int first, int k,
              bool dibToDevice) {
  const int y = r.dy + first;
  // A short last band fills just the top of the buffer, which is its highest scans: with count 54
  // and k 10, scans 44 to 53.
  const int firstScan = band.count - k;
  const void* bits = GlobalLock(band.rows);
  bool drawn = false;
  if (dibToDevice) {
    drawn = r.scaled() ? StretchDIBits(dc, r.dx, y, r.dw, k, r.sx, firstScan, r.sw, k, bits, info,
                                       DIB_RGB_COLORS, SRCCOPY) != 0
                       : SetDIBitsToDevice(dc, r.dx, y, r.sw, k, r.sx, firstScan, 0,
                                           static_cast<UINT>(band.count), bits, info, DIB_RGB_COLORS) != 0;
  } else if (SetDIBits(band.memory, band.bitmap, 0, static_cast<UINT>(band.count), bits, info,
                       DIB_RGB_COLORS)) {
    // A device bitmap counts y from the top, so the k filled rows start at 0 here, not at
    // firstScan.
    drawn = r.scaled() ? StretchBlt(dc, r.dx, y, r.dw, k, band.memory, r.sx, 0, r.sw, k, SRCCOPY) != 0
                       : BitBlt(dc, r.dx, y, r.sw, k, band.memory, r.sx, 0, SRCCOPY) != 0;
  }
  GlobalUnlock(band.rows);
  return drawn;
}

}  // namespace

int PrintPDFBands(HDC dc, PDFImage& image, const DeviceRects& r, bool dibToDevice) {
  const DIBFormat format = PDFDIBFormat(image);
  BandBuffers band;
  if (!AllocateBand(dc, image, format, r, dibToDevice, band)) {
    ShowMessage(Shell().mainWindow, kNoMemoryText);
    return 0;
  }
  DebugPrint("PDFToScreen BitmapInfo...\n");
  HGLOBAL infoBlock = MakeDIBInfo(image, band.count, 0);
  int result = 0;
  if (infoBlock) {
    const auto* info = static_cast<const BITMAPINFO*>(GlobalLock(infoBlock));
    DebugPrint("PDFToScreen Palette...\n");
    HPALETTE palette = CreateDIBPalette(info);
    HPALETTE previousMemoryPalette = band.memory ? SelectPalette(band.memory, palette, FALSE) : nullptr;
    {
      // This scope ends before DeleteObject, so that selected is gone while the palette still
      // exists.
      const SelectedPalette selected(dc, palette);
      auto* bits = static_cast<BYTE*>(GlobalLock(band.rows));
      LockPDFLines(image);
      result = 1;
      int lastLine = -1;
      for (int first = 0; first < r.dh && result; first += band.count) {
        const int k = std::min(band.count, r.dh - first);
        // Cancelling is checked between filling and drawing, so a cancelled band is not drawn;
        // bands already on the page stay there and the result is 0, as after a failure.
        if (!FillBand(image, format, r, first, k, bits, band.count, lastLine) || WatchCancelled() ||
            !DrawBand(dc, r, band, info, first, k, dibToDevice))
          result = 0;
      }
      UnlockPDFLines(image);
      GlobalUnlock(band.rows);
    }
    if (band.memory) SelectPalette(band.memory, previousMemoryPalette, FALSE);
    DeleteObject(palette);
    GlobalUnlock(infoBlock);
    GlobalFree(infoBlock);
  }
  band.Free();
  return result;
}
