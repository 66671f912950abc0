/*
 * Moves the current position and draws pen lines from it. The position is kept in logical
 * coordinates; LineTo maps both ends to device pixels, then adds the DC origin for each plotted
 * pixel because the clip and the surface use surface coordinates.
 */
#include "platform/gdi/lines.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_rect.h"
#include "platform/gdi/pen.h"

namespace {

// A pen of width w covers a w x w square around each pixel of the line.
void Plot(Surface& surface, const RECT& clip, int x, int y, int width, std::uint32_t pixel) {
  // Width 3 gives low = -1 and covers x-1 to x+1; width 2 also gives -1 and covers x-1 and x, so
  // an even pen leans left and up.
  const int low = -(width / 2);
  const RECT square = RectIntersection(RECT{x + low, y + low, x + low + width, y + low + width}, clip);
  for (int py = square.top; py < square.bottom; ++py) {
    for (int px = square.left; px < square.right; ++px) surface.SetPixel(px, py, pixel);
  }
}

}  // namespace

int PenPixels(HDC dc) {
  const int width = dc->pen->width();
  if (width == 0) return 1;
  const POINT a = dc->mapping.ToDevice(POINT{0, 0});
  const POINT b = dc->mapping.ToDevice(POINT{width, 0});
  // The viewport origin cancels in the difference, abs covers a turned axis, and max keeps a pen
  // that scales to nothing at one pixel.
  return std::max(1, std::abs(b.x - a.x));
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!LiveDC(dc, "MoveToEx")) return FALSE;
  if (previous) *previous = dc->position;
  dc->position = POINT{x, y};
  return TRUE;
}

// A result of 0 means either failure or a previous position of (0, 0); coordinates are cut to 16
// bits.
DWORD MoveTo(HDC dc, int x, int y) {
  POINT previous{};
  if (!MoveToEx(dc, x, y, &previous)) return 0;
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y)));
}

BOOL LineTo(HDC dc, int x, int y) {
  if (!LiveDC(dc, "LineTo")) return FALSE;
  const POINT from = dc->mapping.ToDevice(dc->position);
  const POINT to = dc->mapping.ToDevice(POINT{x, y});
  // The position moves before the surface and pen are tested, so a null pen still advances it.
  dc->position = POINT{x, y};
  if (!dc->surface || !dc->pen->draws()) return TRUE;
  const RECT clip = SurfaceClip(dc);
  const std::uint32_t pixel = LogicalColorPixel(dc, dc->pen->color());
  const int width = PenPixels(dc);
  // Bresenham's walk along the major axis, stopping one step short of the end point.
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  const int sx = to.x > from.x ? 1 : -1;
  const int sy = to.y > from.y ? 1 : -1;
  const int steps = std::max(dx, dy);
  int px = from.x;
  int py = from.y;
  // With dx 4 and dy 2 the error starts at 2 and the walk plots (0,0), (1,0), (2,1), (3,1), then
  // halts on (4,2) unplotted. Equal end points give no steps.
  int error = (dx > dy ? dx : -dy) / 2;
  for (int i = 0; i < steps; ++i) {
    Plot(*dc->surface, clip, px + dc->origin.x, py + dc->origin.y, width, pixel);
    // Both tests need the error from before this step, since the first branch changes it.
    const int e = error;
    if (e > -dx) {
      error -= dy;
      px += sx;
    }
    if (e < dy) {
      error += dx;
      py += sy;
    }
  }
  return TRUE;
}
