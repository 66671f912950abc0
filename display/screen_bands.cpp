#include "display/screen_bands.h"

#include <algorithm>

#include "display/dib_format.h"
#include "display/dib_utilities.h"
#include "display/selected_palette.h"
#include "display/zoom.h"
#include "image/small_routines.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/raster_ops.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/global_memory.h"

namespace {

// A band stays within what one segment held, so that the paint takes little of the memory the
// image's line buffer was sized by.
constexpr DWORD kMaxBandBytes = 32768;

struct Band {
  const BITMAPINFO* info;
  BYTE* bits;
  int rows;
};

// As many rows as fit into the largest free block and the 32 KB, but no more than the image's
// buffer holds, so that consecutive bands read each buffer window once. A shrinking zoom takes
// whole groups of rows, so that every band reduces alike.
int BandRows(const PDFImage& image, const DIBFormat& format, int zoom) {
  const DWORD wanted = static_cast<DWORD>(format.rowBytes) * static_cast<DWORD>(image.bufferLines);
  const DWORD free = std::min(GlobalCompact(wanted) & 0x7FFFFFFF, kMaxBandBytes);
  int rows = static_cast<int>(
      std::min<DWORD>(free / static_cast<DWORD>(format.rowBytes), static_cast<DWORD>(image.bufferLines)));
  if (zoom <= -1) {
    rows = RoundDown(rows, -zoom);
    // When not even one group fits (the long rows of a wide image, or a buffer of fewer lines than
    // the zoom), the band holds one group, if memory allows.
    if (rows == 0) rows = -zoom;
  }
  return rows;
}

// The top `count` rows of the band, which hold the band's lines.
void DrawBand(HDC dc, const Band& band, int count, int sourceX, int destX, int destY, int width, int zoom) {
  const int firstScan = band.rows - count;
  if (zoom == 1) {
    SetDIBitsToDevice(dc, destX, destY, width, count, sourceX, firstScan, 0, static_cast<UINT>(band.rows),
                      band.bits, band.info, DIB_RGB_COLORS);
  } else {
    StretchDIBits(dc, destX, destY, ZoomedExtent(width, zoom), ZoomedExtent(count, zoom), sourceX, firstScan,
                  width, count, band.bits, band.info, DIB_RGB_COLORS, SRCCOPY);
  }
}

int DrawBands(HDC dc, PDFImage& image, const DIBFormat& format, const Band& band, int sourceX, int sourceY,
              int destX, int destY, int width, int height, int zoom) {
  for (int done = 0; done < height;) {
    const int count = std::min(band.rows, height - done);
    if (!FillDIBRows(image, format, sourceY + done, count, band.bits, band.rows)) return 0;
    DrawBand(dc, band, count, sourceX, destX, destY, width, zoom);
    destY += ZoomedExtent(count, zoom);
    done += count;
  }
  return 1;
}

}  // namespace

int PaintPDFBands(HDC dc, PDFImage& image, int sourceX, int sourceY, int destX, int destY, int width,
                  int height, int zoom) {
  const DIBFormat format = PDFDIBFormat(image);
  const int rows = BandRows(image, format, zoom);
  if (rows < 1) return 0;
  DebugPrint("PDFToScreen BitmapInfo...\n");
  HGLOBAL info = MakeDIBInfo(image, rows, 0);
  if (!info) return 0;
  const auto* header = static_cast<const BITMAPINFO*>(GlobalLock(info));
  DebugPrint("PDFToScreen Palette...\n");
  HPALETTE palette = CreateDIBPalette(header);
  int result = 0;
  {
    const SelectedPalette selected(dc, palette);
    DebugPrint("PDFToScreen DIB...\n");
    if (HGLOBAL bits =
            GlobalAlloc(GHND, static_cast<DWORD>(format.rowBytes) * static_cast<DWORD>(rows) + 1)) {
      const Band band{header, static_cast<BYTE*>(GlobalLock(bits)), rows};
      LockPDFLines(image);
      result = DrawBands(dc, image, format, band, sourceX, sourceY, destX, destY, width, height, zoom);
      UnlockPDFLines(image);
      GlobalUnlock(bits);
      GlobalFree(bits);
    }
  }
  DeleteObject(palette);
  GlobalUnlock(info);
  GlobalFree(info);
  return result;
}
