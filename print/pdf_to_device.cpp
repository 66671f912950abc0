#include "print/pdf_to_device.h"

#include <cstring>
#include <vector>

#include "display/dib_format.h"
#include "display/dib_utilities.h"
#include "display/selected_palette.h"
#include "image/small_routines.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/global_memory.h"
#include "print/device_bands.h"

namespace {

// The cached DIB straight onto the page.
bool DrawCachedDIB(HDC dc, PDFImage& image, const DeviceRects& r) {
  DebugPrint("PDFToDevice DIB direkt...\n");
  const SelectedPalette selected(dc, image.logicalPalette);
  if (r.scaled())
    return StretchDIB(dc, r.dx, r.dy, r.dw, r.dh, image.dib, r.sx, r.sy, r.sw, r.sh, DIB_RGB_COLORS) != 0;
  return DrawDIB(dc, r.dx, r.dy, r.sw, r.sh, image.dib, r.sx, r.sy, DIB_RGB_COLORS) != 0;
}

// A memory DC compatible with the page holding a new bitmap, with the image's palette in both.
class PageBitmap {
 public:
  PageBitmap(HDC page, int width, int height, HPALETTE palette)
      : bitmap_(CreateCompatibleBitmap(page, width, height)),
        memory_(bitmap_ ? CreateCompatibleDC(page) : nullptr) {
    if (memory_) {
      previousBitmap_ = SelectObject(memory_, bitmap_);
      previousPalette_ = SelectPalette(memory_, palette, FALSE);
    }
  }
  ~PageBitmap() {
    if (memory_) {
      SelectPalette(memory_, previousPalette_, FALSE);
      SelectObject(memory_, previousBitmap_);
      DeleteDC(memory_);
    }
    if (bitmap_) DeleteObject(bitmap_);
  }
  PageBitmap(const PageBitmap&) = delete;
  PageBitmap& operator=(const PageBitmap&) = delete;

  bool made() const { return memory_ != nullptr && previousBitmap_ != nullptr; }
  HBITMAP bitmap() const { return bitmap_; }
  HDC dc() const { return memory_; }

 private:
  HBITMAP bitmap_;
  HDC memory_;
  HGDIOBJ previousBitmap_ = nullptr;
  HPALETTE previousPalette_ = nullptr;
};

// The source rows of the cached DIB in a device bitmap of the image's DIB width, blitted or
// stretched onto the page.
bool BlitCachedRows(HDC dc, PDFImage& image, const DeviceRects& r) {
  const DIBFormat format = PDFDIBFormat(image);
  PageBitmap rows(dc, RoundUp(image.width, 8), r.sh, image.logicalPalette);
  if (!rows.made()) return false;
  const auto* block = static_cast<const BYTE*>(GlobalLock(image.dib));
  // The information block of the sh rows alone: the cached header with its height changed.
  const DWORD infoBytes = DIBInfoBytes(format);
  std::vector<BYTE> info(block, block + infoBytes);
  reinterpret_cast<BITMAPINFOHEADER*>(info.data())->biHeight = r.sh;
  // The DIB is bottom-up: the rows wanted start image height - sh - sy rows above its bottom.
  const BYTE* bits = DIBBits(block) + static_cast<std::size_t>(image.height - r.sh - r.sy) *
                                          static_cast<std::size_t>(format.rowBytes);
  const bool copied = SetDIBits(rows.dc(), rows.bitmap(), 0, static_cast<UINT>(r.sh), bits,
                                reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS) != 0;
  GlobalUnlock(image.dib);
  if (!copied) return false;
  const SelectedPalette selected(dc, image.logicalPalette);
  if (r.scaled()) return StretchBlt(dc, r.dx, r.dy, r.dw, r.dh, rows.dc(), r.sx, 0, r.sw, r.sh, SRCCOPY) != 0;
  return BitBlt(dc, r.dx, r.dy, r.dw, r.dh, rows.dc(), r.sx, 0, SRCCOPY) != 0;
}

// The cached DIB stretched into a device bitmap of the destination's size, blitted onto the page.
bool BlitStretchedCache(HDC dc, PDFImage& image, const DeviceRects& r) {
  PageBitmap stretched(dc, r.dw, r.dh, image.logicalPalette);
  if (!stretched.made()) return false;
  SetStretchBltMode(stretched.dc(), COLORONCOLOR);
  if (!StretchDIB(stretched.dc(), 0, 0, r.dw, r.dh, image.dib, r.sx, r.sy, r.sw, r.sh, DIB_RGB_COLORS))
    return false;
  const SelectedPalette selected(dc, image.logicalPalette);
  return BitBlt(dc, r.dx, r.dy, r.dw, r.dh, stretched.dc(), 0, 0, SRCCOPY) != 0;
}

}  // namespace

int PDFToDevice(HDC dc, int dx, int dy, int dw, int dh, PDFImage& image, int sx, int sy, int sw, int sh) {
  if (!dc || image.state != kPDFComplete || sx < 0 || sy < 0) return 0;
  const int caps = GetDeviceCaps(dc, RASTERCAPS);
  if (!(caps & RC_BITBLT)) return 0;
  if (sx + sw > image.width) {
    dw = static_cast<int>(static_cast<LONG>(dw) * (image.width - sx) / sw);
    sw = image.width - sx;
  }
  if (sy + sh > image.height) {
    dh = static_cast<int>(static_cast<LONG>(dh) * (image.height - sy) / sh);
    sh = image.height - sy;
  }
  // An empty destination has nothing to draw, and the band height is a share of its width.
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return 1;
  const DeviceRects r{dx, dy, dw, dh, sx, sy, sw, sh};
  bool dibToDevice = (caps & RC_DIBTODEV) != 0;
  const bool cached = image.dib && image.logicalPalette;
  if (dibToDevice && cached) {
    if (DrawCachedDIB(dc, image, r)) return 1;
    dibToDevice = false;
  }
  if (cached && (BlitCachedRows(dc, image, r) || BlitStretchedCache(dc, image, r))) return 1;
  return PrintPDFBands(dc, image, r, dibToDevice);
}
