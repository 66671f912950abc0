/*
 * Copies, stretches and fills rectangles of pixels on DC surfaces. The public calls turn the
 * raster operation code into a RasterOp and place logical rectangles on surfaces; operations
 * without a source then go to ApplyRasterOp, a copy to CopyStretched. There each axis becomes a
 * list of source indices, limited by the clip and the readable area, and StretchRows draws its
 * converted rows from SurfaceRows. A blit within one surface reads from a temporary copy.
 */
#include "platform/gdi/blit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi_rect.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/pixel_format.h"
#include "platform/gdi/row_converters.h"
#include "platform/gdi/stretch.h"

namespace {

class SurfaceRows : public RowSource {
 public:
  SurfaceRows(const Surface& surface, PixelFormat destination, const RowContext& context)
      : surface_(surface),
        convert_(SurfaceRowConverter(surface.format(), destination)),
        sameFormat_(surface.format() == destination),
        context_(context) {}

  void Fetch(int row, const AxisMap& columns, std::uint8_t* out) override {
    // A plain copy, as a cached bitmap is shown at zoom 1, moves whole rows.
    if (sameFormat_ && columns.contiguous()) {
      const auto bytesPerPixel = static_cast<std::size_t>(FormatOps(surface_.format()).bytesPerPixel);
      std::memcpy(out, surface_.Row(row) + static_cast<std::size_t>(columns.source.front()) * bytesPerPixel,
                  static_cast<std::size_t>(columns.count()) * bytesPerPixel);
      return;
    }
    convert_(surface_.Row(row), columns.source.data(), columns.count(), context_, out);
  }

 private:
  // Held by reference, so the surface, which may be the temporary copy in CopyStretched, has to
  // outlive this object.
  const Surface& surface_;
  RowConverter convert_;
  bool sameFormat_;
  RowContext context_;
};

// A copy of part of a surface, so that a blit within one surface reads the pixels as they were
// before it started writing.
Surface CopyArea(const Surface& surface, const RECT& area) {
  Surface copy(area.right - area.left, area.bottom - area.top, surface.format());
  const auto bytesPerPixel = static_cast<std::size_t>(FormatOps(surface.format()).bytesPerPixel);
  for (int y = area.top; y < area.bottom; ++y) {
    std::copy_n(surface.Row(y) + static_cast<std::size_t>(area.left) * bytesPerPixel, copy.stride(),
                copy.Row(y - area.top));
  }
  return copy;
}

// Rebases indices from the whole surface to a copy of part of it: with the area's left edge at 30,
// column 37 becomes column 7.
void Shift(AxisMap& map, int by) {
  for (int& s : map.source) s -= by;
}

BOOL CopyStretched(HDC dst, const Placement& to, HDC src, const Placement& from) {
  if (!src || !src->surface) return FALSE;
  // Reading is bounded by the visible area and the surface, not by the source DC's
  // IntersectClipRect rectangle, which SurfaceClip would add.
  const RECT readable = RectIntersection(src->visible, src->surface->Bounds());
  const RECT clip = SurfaceClip(dst);
  const RECT& s = from.area;
  // Mirroring on both sides cancels out: where neither mapping turns the axis, a width of -10 for
  // source and destination alike sets both flags, and the columns run forward.
  AxisMap columns = MapAxis(to.area.left, to.area.right - to.area.left, s.left, s.right - s.left,
                            to.flipX != from.flipX, clip.left, clip.right, readable.left, readable.right);
  AxisMap rows = MapAxis(to.area.top, to.area.bottom - to.area.top, s.top, s.bottom - s.top,
                         to.flipY != from.flipY, clip.top, clip.bottom, readable.top, readable.bottom);
  if (columns.empty() || rows.empty()) return TRUE;

  const Surface* source = src->surface;
  std::optional<Surface> copy;
  // Surfaces are compared, not DCs, since two DCs can draw on the same one. Both maps have to
  // shift along with the switch to the copy, whose pixel (0, 0) is the corner of the copied area.
  if (source == dst->surface) {
    const RECT area = RectIntersection(s, readable);
    copy.emplace(CopyArea(*source, area));
    source = &*copy;
    Shift(columns, area.left);
    Shift(rows, area.top);
  }

  // Indices onto true colour become the colours they show; colours onto the palette display
  // reach indices through the destination's palette.
  std::array<std::uint32_t, SystemPalette::kSize> lookup{};
  ColorTranslator* translator = nullptr;
  if (source->format() == PixelFormat::kIndex8) {
    for (std::uint32_t i = 0; i < lookup.size(); ++i)
      lookup[i] = RgbPixelFromColor(DisplaySystemPalette().Color(static_cast<int>(i)));
  } else if (dst->format == PixelFormat::kIndex8) {
    translator = &PaletteTranslator(dst);
  }
  const RowContext context{lookup.data(), translator};
  SurfaceRows rowsOfSource(*source, dst->surface->format(), context);
  StretchRows(*dst->surface, columns, rows, rowsOfSource);
  return TRUE;
}

}  // namespace

void ApplyRasterOp(HDC dc, const RECT& area, RasterOp op, const Brush* pattern) {
  if (op == RasterOp::kPattern && (!pattern || !pattern->fills())) return;
  const RECT clipped = RectIntersection(area, SurfaceClip(dc));
  if (RectEmpty(clipped)) return;
  // The brush colour is looked up for a pattern alone; for the other operations pattern may be
  // nullptr and must not be read.
  const std::uint32_t pixel = op == RasterOp::kPattern ? LogicalColorPixel(dc, pattern->color()) : 0;
  ApplyToArea(*dc->surface, clipped, op, pixel);
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop) {
  const RasterOp op = ClassifyRasterOp(rop);
  if (!LiveDC(dst, "StretchBlt") || !dst->surface || op == RasterOp::kUnsupported) return FALSE;
  const Placement to = PlaceOnSurface(dst, x, y, width, height);
  // These operations finish before src is looked at, so BLACKNESS succeeds even with a deleted
  // source handle and leaves no trace of it.
  if (!NeedsSource(op)) {
    ApplyRasterOp(dst, to.area, op, dst->brush);
    return TRUE;
  }
  if (!LiveDC(src, "StretchBlt")) return FALSE;
  return CopyStretched(dst, to, src, PlaceOnSurface(src, xSrc, ySrc, srcWidth, srcHeight));
}

// The extents are logical units, placed through each DC's own mapping, so the copy still stretches
// when the two mappings scale differently.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
  return StretchBlt(dst, x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  const RasterOp op = ClassifyRasterOp(rop);
  if (!LiveDC(dc, "PatBlt") || !dc->surface || op == RasterOp::kUnsupported || NeedsSource(op)) return FALSE;
  ApplyRasterOp(dc, PlaceOnSurface(dc, x, y, width, height).area, op, dc->brush);
  return TRUE;
}
