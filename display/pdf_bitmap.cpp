// Building the display cache of an image.
#include <cstring>

#include "base/options.h"
#include "display/dib_format.h"
#include "display/dib_utilities.h"
#include "display/pdf_display.h"
#include "platform/gdi/dc.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/global_memory.h"

namespace {

constexpr int kNoCache = 0;
constexpr int kDIBOnly = 1;
constexpr int kDDBWhenFewerColors = 2;

DWORD PixelBytes(const PDFImage& image, const DIBFormat& format) {
  return static_cast<DWORD>(format.rowBytes) * static_cast<DWORD>(image.height);
}

HPALETTE PaletteFromInfo(HGLOBAL info) {
  const void* header = GlobalLock(info);
  HPALETTE palette = CreateDIBPalette(header);
  GlobalUnlock(info);
  return palette;
}

// The information block followed by every line of the image, the first line as the top row.
HGLOBAL BuildWholeDIB(PDFImage& image, const DIBFormat& format) {
  const DWORD infoBytes = DIBInfoBytes(format);
  HGLOBAL dib = GlobalAlloc(GHND, infoBytes + PixelBytes(image, format) + 1);
  if (!dib) return nullptr;
  auto* bytes = static_cast<BYTE*>(GlobalLock(dib));
  // The header already describes image.height rows, so it is copied unchanged; CreatePDFBitmap
  // makes bitmapInfo before it calls this.
  std::memcpy(bytes, GlobalLock(image.bitmapInfo), infoBytes);
  GlobalUnlock(image.bitmapInfo);
  LockPDFLines(image);
  const BOOL filled = FillDIBRows(image, format, 0, image.height, bytes + infoBytes, image.height);
  UnlockPDFLines(image);
  GlobalUnlock(dib);
  // GlobalFree returns null on success, so a line that cannot be read releases the block and
  // yields nullptr.
  return filled ? dib : GlobalFree(dib);
}

bool WantsDDB(int technique, const DIBFormat& format) {
  if (technique == kDIBOnly) return false;
  // On a screen of 256 colours a 24-bit DIB gets a device bitmap, while an 8-bit one does not, as
  // 256 is not less than 256.
  if (technique == kDDBWhenFewerColors) return DisplayColors() < (DWORD{1} << format.bitCount);
  return true;
}

}  // namespace

DWORD DisplayColors() {
  HDC screen = CreateDisplayInfoDC();
  const int bits = GetDeviceCaps(screen, PLANES) * GetDeviceCaps(screen, BITSPIXEL);
  DeleteDC(screen);
  // Shifting a 32-bit value by 32 or more is undefined, so such depths give the largest DWORD.
  return bits >= 32 ? 0xFFFFFFFF : DWORD{1} << bits;
}

// The order matters: the palette is made from the information block, the DIB copies that block,
// and the device bitmap needs both DIB and palette. A later call resumes at the first part still
// missing.
int CreatePDFBitmap(PDFImage& image) {
  const Options& options = ProgramOptions();
  if (options.DisplayTechnique == kNoCache) return 1;
  if (image.state != kPDFComplete) return 0;
  const DIBFormat format = PDFDIBFormat(image);
  if (!image.bitmapInfo) {
    DebugPrint("CreatePDFBitmap BitmapInfo...\n");
    image.bitmapInfo = MakeDIBInfo(image, image.height, PixelBytes(image, format));
    if (!image.bitmapInfo) return 0;
  }
  if (!image.logicalPalette) {
    DebugPrint("CreatePDFBitmap Palette...\n");
    image.logicalPalette = PaletteFromInfo(image.bitmapInfo);
    if (!image.logicalPalette) return 0;
  }
  const bool keepDIB = options.KeepDIB != 0;
  // Here the device bitmap stands in for a DIB already given up; without this exit each call would
  // rebuild the DIB just to free it again.
  if (!keepDIB && image.ddb) return 1;
  if (!image.dib) {
    DebugPrint("CreatePDFBitmap DIB...\n");
    image.dib = BuildWholeDIB(image, format);
    if (!image.dib) return 0;
  }
  if (!WantsDDB(options.DisplayTechnique, format)) return 1;
  // A device bitmap made earlier still shows the same DIB.
  if (!image.ddb) {
    DebugPrint("CreatePDFBitmap DDB...\n");
    image.ddb = BitmapFromDIB(image.dib, image.logicalPalette);
  }
  // If the device bitmap could not be made, the DIB stays as the cache and the result is still 1.
  if (!keepDIB && image.ddb) image.dib = GlobalFree(image.dib);
  return 1;
}
