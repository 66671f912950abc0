/*
 * Converts between logical and device coordinates and changes the mapping that a DC holds. All
 * conversions go through ScaleRounded with the extents as a fraction, and none of them looks at
 * the mode. MM_TEXT is one to one because SetMapMode resets the extents and the extent setters
 * refuse changes in that mode.
 */
#include "platform/gdi/mapping.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/gdi/dc.h"

namespace {

// value x numerator / denominator, rounded to the nearest integer with halves away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
  // The 64-bit product keeps large coordinates from overflowing. Rounding works on magnitudes
  // because integer division truncates toward zero: -3 x 1 / 2 becomes (3 + 1) / 2 = 2, then -2.
  // The denominator must not be 0, which the extent setters ensure by refusing zeros.
  const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
  const std::int64_t half = std::llabs(denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(denominator);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

DWORD Pack(POINT point) {
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

DWORD Replace(POINT& field, int x, int y) { return Pack(std::exchange(field, POINT{x, y})); }

}  // namespace

POINT Mapping::ToDevice(POINT logical) const {
  return POINT{viewportOrg.x + ScaleRounded(logical.x - windowOrg.x, viewportExt.x, windowExt.x),
               viewportOrg.y + ScaleRounded(logical.y - windowOrg.y, viewportExt.y, windowExt.y)};
}

// Rounding can make a round trip inexact: with window extent 2 and viewport extent 1, logical 3
// maps to device 2, which maps back to 4.
POINT Mapping::ToLogical(POINT device) const {
  return POINT{windowOrg.x + ScaleRounded(device.x - viewportOrg.x, windowExt.x, viewportExt.x),
               windowOrg.y + ScaleRounded(device.y - viewportOrg.y, windowExt.y, viewportExt.y)};
}

int Mapping::WidthToLogical(int pixels) const {
  return std::abs(ScaleRounded(pixels, windowExt.x, viewportExt.x));
}

int Mapping::HeightToLogical(int pixels) const {
  return std::abs(ScaleRounded(pixels, windowExt.y, viewportExt.y));
}

RECT Mapping::ToDevice(const RECT& logical) const {
  const POINT a = ToDevice(POINT{logical.left, logical.top});
  const POINT b = ToDevice(POINT{logical.right, logical.bottom});
  // A negative extent swaps the mapped corners, so they are sorted: top 0 and bottom 10 under a y
  // scale of -1 give -10 and 0.
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

int SetMapMode(HDC dc, int mode) {
  if (!dc || (mode != MM_TEXT && mode != MM_ANISOTROPIC)) return 0;
  const int previous = std::exchange(dc->mapping.mode, mode);
  if (mode == MM_TEXT) {
    dc->mapping.windowExt = POINT{1, 1};
    dc->mapping.viewportExt = POINT{1, 1};
  }
  return previous;
}

int GetMapMode(HDC dc) { return dc ? dc->mapping.mode : 0; }

DWORD SetWindowOrg(HDC dc, int x, int y) { return dc ? Replace(dc->mapping.windowOrg, x, y) : 0; }

DWORD SetViewportOrg(HDC dc, int x, int y) { return dc ? Replace(dc->mapping.viewportOrg, x, y) : 0; }

DWORD SetWindowExt(HDC dc, int x, int y) {
  if (!dc) return 0;
  // A refused change reports the extent in force, just as a successful one reports the extent it
  // replaced.
  if (dc->mapping.mode != MM_ANISOTROPIC || x == 0 || y == 0) return Pack(dc->mapping.windowExt);
  return Replace(dc->mapping.windowExt, x, y);
}

DWORD SetViewportExt(HDC dc, int x, int y) {
  if (!dc) return 0;
  if (dc->mapping.mode != MM_ANISOTROPIC || x == 0 || y == 0) return Pack(dc->mapping.viewportExt);
  return Replace(dc->mapping.viewportExt, x, y);
}

BOOL LPtoDP(HDC dc, POINT* points, int count) {
  if (!dc || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->mapping.ToDevice(points[i]);
  return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  if (!dc || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->mapping.ToLogical(points[i]);
  return TRUE;
}
