// The DIB calls: DIB rows converted through the per-depth row converters into a surface, by the
// stretching engine. A DIB's rows are bottom-up, so row maps run from the top scan downwards.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/dib_layout.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/row_converters.h"
#include "platform/gdi/stretch.h"

namespace {

// Feeds StretchRows one scan at a time. It keeps the caller's pixel pointer and, in the context, a
// pointer to DrawDib's local lookup table, so it must not outlive that call.
class DibRows : public RowSource {
 public:
  DibRows(const void* bits, std::size_t stride, int firstScan, RowConverter convert,
          const RowContext& context)
      : bits_(static_cast<const std::uint8_t*>(bits)),
        stride_(stride),
        firstScan_(firstScan),
        convert_(convert),
        context_(context) {}

  void Fetch(int scan, const AxisMap& columns, std::uint8_t* out) override {
    // The first row in bits is firstScan, not scan 0: with firstScan 10, scan 12 lies 2 strides
    // in. A scan below firstScan would wrap to a huge offset, so the row map must be built with
    // firstScan as its lower limit.
    convert_(bits_ + static_cast<std::size_t>(scan - firstScan_) * stride_, columns.source.data(),
             columns.count(), context_, out);
  }

 private:
  const std::uint8_t* bits_;
  std::size_t stride_;
  int firstScan_;
  RowConverter convert_;
  RowContext context_;
};

// Converts the DIB rows that the maps reach; the colours go through the DC's palette onto the
// palette display, and as they are onto true colour. Pixel values past the colour table are 0.
void DrawDib(HDC dc, Surface& surface, const AxisMap& columns, const AxisMap& rows, const DibLayout& layout,
             const void* bits, int firstScan) {
  if (columns.empty() || rows.empty()) return;
  std::array<std::uint32_t, 256> lookup{};
  const bool indexed = surface.format() == PixelFormat::kIndex8;
  // Null on a true-colour surface, where the loop below doesn't touch it. It also goes into the
  // context, because a 24-bit DIB has an empty colour table and so nothing that could be
  // translated ahead.
  ColorTranslator* translator = indexed ? &PaletteTranslator(dc) : nullptr;
  for (std::size_t k = 0; k < layout.colors.size(); ++k) {
    lookup[k] = indexed ? translator->Map(layout.colors[k]) : RgbPixelFromColor(layout.colors[k]);
  }
  const RowContext context{lookup.data(), translator};
  DibRows source(bits, layout.stride, firstScan, DibRowConverter(layout.bitCount, surface.format()), context);
  StretchRows(surface, columns, rows, source);
}

// The scans a call was given: startScan .. startScan + numScans - 1, within the DIB.
int ScansGiven(const DibLayout& layout, UINT startScan, UINT numScans) {
  // This test also keeps the unsigned subtraction below from wrapping. For a height of 100,
  // startScan 90 and numScans 20 give min(20, 10) = 10 scans, and startScan 100 gives none.
  if (startScan >= static_cast<UINT>(layout.height)) return 0;
  return static_cast<int>(std::min<UINT>(numScans, static_cast<UINT>(layout.height) - startScan));
}

}  // namespace

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, int width, int height, int xSrc, int ySrc, UINT startScan,
                      UINT numScans, const void* bits, const BITMAPINFO* info, UINT usage) {
  if (!LiveDC(dc, "SetDIBitsToDevice") || !dc->surface || !bits) return 0;
  const auto layout = ReadDibLayout(info, usage);
  if (!layout) return 0;
  const int scans = ScansGiven(*layout, startScan, numScans);
  if (scans == 0) return 0;
  // Only the corner goes through the mapping. Width and height are added afterwards, which keeps
  // them in device pixels whatever the DC's scale.
  const POINT corner = dc->mapping.ToDevice(POINT{xDest, yDest});
  const RECT to = DeviceToSurface(dc, RECT{corner.x, corner.y, corner.x + width, corner.y + height});
  const RECT clip = SurfaceClip(dc);
  const int first = static_cast<int>(startScan);
  // The same width goes in for destination and source, so columns map one to one; the last two
  // arguments limit the source to the DIB's own columns.
  const AxisMap columns =
      MapAxis(to.left, width, xSrc, width, false, clip.left, clip.right, 0, layout->width);
  // Rows run reversed because surface rows count downwards and scans upwards: with ySrc 0 and
  // height 10, the top row takes scan 9. The limits first and first + scans keep the map to the
  // rows that bits really holds.
  const AxisMap rows =
      MapAxis(to.top, height, ySrc, height, true, clip.top, clip.bottom, first, first + scans);
  DrawDib(dc, *dc->surface, columns, rows, *layout, bits, first);
  // The scans given are reported even when clipping left nothing to draw.
  return scans;
}

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop) {
  const RasterOp op = ClassifyRasterOp(rop);
  if (!LiveDC(dc, "StretchDIBits") || !dc->surface || op == RasterOp::kUnsupported || srcWidth == 0 ||
      srcHeight == 0)
    return 0;
  const auto layout = ReadDibLayout(info, usage);
  if (!layout) return 0;
  const Placement to = PlaceOnSurface(dc, xDest, yDest, destWidth, destHeight);
  // An operation without a source ends here, before bits is tested, so null bits are accepted for
  // it. The information block must still be readable.
  if (!NeedsSource(op)) {
    ApplyRasterOp(dc, to.area, op, dc->brush);
    return std::abs(srcHeight);
  }
  if (!bits) return 0;
  const RECT clip = SurfaceClip(dc);
  const RECT& area = to.area;
  // The destination's top row takes the source's top scan unless exactly one side turns round.
  const AxisMap columns =
      MapAxis(area.left, area.right - area.left, std::min(xSrc, xSrc + srcWidth), std::abs(srcWidth),
              to.flipX != (srcWidth < 0), clip.left, clip.right, 0, layout->width);
  // A negative extent is turned into a positive range: ySrc 10 with srcHeight -4 starts at min(10,
  // 6) = 6 and spans 4 scans, 6 to 9. The sign then lives on only in the reversal flag, which is
  // true when both heights are positive.
  const AxisMap rows =
      MapAxis(area.top, area.bottom - area.top, std::min(ySrc, ySrc + srcHeight), std::abs(srcHeight),
              to.flipY == (srcHeight < 0), clip.top, clip.bottom, 0, layout->height);
  // Here bits holds the DIB from its bottom row, hence first scan 0.
  DrawDib(dc, *dc->surface, columns, rows, *layout, bits, 0);
  return std::abs(srcHeight);
}

// Draws straight onto the bitmap's own surface, over its full size; the DC's mapping and clip play
// no part, and its palette matters only for an indexed surface.
int SetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT numScans, const void* bits, const BITMAPINFO* info,
              UINT usage) {
  auto* target = GdiObjectAs<Bitmap>(bitmap, "SetDIBits");
  if (!LiveDC(dc, "SetDIBits") || !target || !bits) return 0;
  const auto layout = ReadDibLayout(info, usage);
  if (!layout) return 0;
  const int scans = ScansGiven(*layout, startScan, numScans);
  if (scans == 0) return 0;
  Surface& surface = target->surface();
  const int first = static_cast<int>(startScan);
  // Bitmap row y holds scan height - 1 - y, counted from the bitmap's bottom as the DIB's are.
  const AxisMap columns =
      MapAxis(0, surface.width(), 0, surface.width(), false, 0, surface.width(), 0, layout->width);
  // With a bitmap 50 rows high, startScan 10 and 20 scans, scan 10 goes to row 39 and scan 29 to
  // row 20.
  const AxisMap rows =
      MapAxis(0, surface.height(), 0, surface.height(), true, 0, surface.height(), first, first + scans);
  DrawDib(dc, surface, columns, rows, *layout, bits, first);
  return scans;
}

// The new bitmap takes its size from header, while the pixels are read by the layout in info.
// Without CBM_INIT neither bits nor info is looked at.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  const auto shape = ReadDibHeader(header);
  if (!LiveDC(dc, "CreateDIBitmap") || !shape) return nullptr;
  Bitmap* bitmap = MakeBitmap(shape->width, shape->height, dc->format);
  // SetDIBits returns 0 for null bits or an unreadable info. The bitmap is already in the object
  // table by then, so it is deleted rather than left there without an owner who knows its handle.
  if (bitmap && (init & CBM_INIT) &&
      SetDIBits(dc, bitmap, 0, static_cast<UINT>(shape->height), bits, info, usage) == 0) {
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}
