/*
 * Fills, frames and inverts rectangles and reads or writes single pixels. Logical coordinates are
 * first mapped to the surface; rectangles then go through ApplyRasterOp, while single pixels are
 * tested against the clip here. Brush handles are resolved to a Brush value before any drawing.
 */
#include "platform/gdi/shapes.h"

#include <optional>

#include "platform/gdi/blit.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_rect.h"
#include "platform/gdi/lines.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/sys_colors.h"

namespace {

// A brush handle as the fill it stands for: a brush object or a system colour.
std::optional<Brush> ResolveBrush(HBRUSH handle, std::string_view call) {
  // System colour handles are recognised first and never reach the object lookup; they become a
  // solid brush made on the spot.
  if (IsSysColorBrush(handle)) return Brush(BS_SOLID, SysColorOfBrush(handle));
  if (const auto* brush = GdiObjectAs<Brush>(handle, call)) return *brush;
  return std::nullopt;
}

// The mapping puts the edges in order, so swapped corners or turned axes still give a proper
// rectangle.
RECT SurfaceArea(HDC dc, const RECT& logical) { return DeviceToSurface(dc, dc->mapping.ToDevice(logical)); }

// The four strips between an outer and an inner rectangle.
void FillBorder(HDC dc, const RECT& outer, const RECT& inner, const Brush& brush) {
  const RECT hole = RectIntersection(inner, outer);
  // With no interior left, the border is the whole outer rectangle.
  if (RectEmpty(hole)) {
    ApplyRasterOp(dc, outer, RasterOp::kPattern, &brush);
    return;
  }
  // Top and bottom strips take the full width and the side strips only the rows between, so no
  // pixel is painted twice. For outer {0,0,10,8} and inner {1,1,9,7}, the sides cover rows 1 to 6.
  ApplyRasterOp(dc, RECT{outer.left, outer.top, outer.right, hole.top}, RasterOp::kPattern, &brush);
  ApplyRasterOp(dc, RECT{outer.left, hole.bottom, outer.right, outer.bottom}, RasterOp::kPattern, &brush);
  ApplyRasterOp(dc, RECT{outer.left, hole.top, hole.left, hole.bottom}, RasterOp::kPattern, &brush);
  ApplyRasterOp(dc, RECT{hole.right, hole.top, outer.right, hole.bottom}, RasterOp::kPattern, &brush);
}

// Where a logical point lies on the surface, if drawing may touch it there.
std::optional<POINT> ClippedSurfacePoint(HDC dc, int x, int y) {
  const POINT device = dc->mapping.ToDevice(POINT{x, y});
  const POINT at{device.x + dc->origin.x, device.y + dc->origin.y};
  const RECT clip = SurfaceClip(dc);
  // Right and bottom are exclusive: a clip ending at 10 admits 9 but not 10.
  if (at.x < clip.left || at.x >= clip.right || at.y < clip.top || at.y >= clip.bottom) return std::nullopt;
  return at;
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  const auto fill = ResolveBrush(brush, "FillRect");
  if (!LiveDC(dc, "FillRect") || !dc->surface || !rect || !fill) return FALSE;
  ApplyRasterOp(dc, SurfaceArea(dc, *rect), RasterOp::kPattern, &*fill);
  return TRUE;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  const auto fill = ResolveBrush(brush, "FrameRect");
  if (!LiveDC(dc, "FrameRect") || !dc->surface || !rect || !fill) return FALSE;
  // The inset is one logical unit and is mapped afterwards, so the frame thickens with the scale:
  // at three pixels per unit it is three pixels wide.
  const RECT inner{rect->left + 1, rect->top + 1, rect->right - 1, rect->bottom - 1};
  FillBorder(dc, SurfaceArea(dc, *rect), SurfaceArea(dc, inner), *fill);
  return TRUE;
}

void InvertRect(HDC dc, const RECT* rect) {
  if (!LiveDC(dc, "InvertRect") || !dc->surface || !rect) return;
  ApplyRasterOp(dc, SurfaceArea(dc, *rect), RasterOp::kInvert, nullptr);
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  if (!LiveDC(dc, "Rectangle") || !dc->surface) return FALSE;
  const RECT outer = SurfaceArea(dc, RECT{left, top, right, bottom});
  RECT inner = outer;
  // The border lies wholly inside the bounds, using the pen's horizontal pixel width on all four
  // sides. A 10 x 10 area at the origin with a 3-pixel pen leaves {3,3,7,7} for the brush; a null
  // pen leaves all of it.
  if (dc->pen->draws()) {
    const int width = PenPixels(dc);
    inner = RECT{outer.left + width, outer.top + width, outer.right - width, outer.bottom - width};
    FillBorder(dc, outer, inner, Brush(BS_SOLID, dc->pen->color()));
  }
  // A pen wide enough to use up the area leaves nothing for the brush.
  if (!RectEmpty(inner)) ApplyRasterOp(dc, inner, RasterOp::kPattern, dc->brush);
  return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  const auto at = LiveDC(dc, "SetPixel") ? ClippedSurfacePoint(dc, x, y) : std::nullopt;
  if (!at) return CLR_INVALID;
  const std::uint32_t pixel = LogicalColorPixel(dc, color);
  dc->surface->SetPixel(at->x, at->y, pixel);
  // The result is derived from the pixel written rather than from the argument, so on the palette
  // display it can differ from the requested colour.
  return PixelColor(dc, pixel);
}

COLORREF GetPixel(HDC dc, int x, int y) {
  const auto at = LiveDC(dc, "GetPixel") ? ClippedSurfacePoint(dc, x, y) : std::nullopt;
  // CLR_INVALID covers both a dead DC and a point outside the clip.
  return at ? PixelColor(dc, dc->surface->Pixel(at->x, at->y)) : CLR_INVALID;
}
