/*
 * Edits the origins and extents that Mapping computes with, and converts arrays of points in
 * place. The setters hand back the value they replaced, packed into 16-bit halves.
 */
#include "platform/gdi/map_mode.h"

#include <utility>

#include "platform/gdi/dc.h"

namespace {

DWORD Pack(POINT point) {
  // x goes in the low word and y in the high word, so (-1, 2) packs to 0x0002FFFF.
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

DWORD Replace(POINT& field, int x, int y) { return Pack(std::exchange(field, POINT{x, y})); }

}  // namespace

int SetMapMode(HDC dc, int mode) {
  if (!LiveDC(dc, "SetMapMode") || (mode != MM_TEXT && mode != MM_ANISOTROPIC)) return 0;
  const int previous = std::exchange(dc->mapping.mode, mode);
  // Mapping scales by the extents without looking at the mode, so MM_TEXT is one to one only
  // because they are reset here. The origins stay as they were.
  if (mode == MM_TEXT) {
    dc->mapping.windowExt = POINT{1, 1};
    dc->mapping.viewportExt = POINT{1, 1};
  }
  return previous;
}

DWORD SetWindowOrg(HDC dc, int x, int y) {
  return LiveDC(dc, "SetWindowOrg") ? Replace(dc->mapping.windowOrg, x, y) : 0;
}

DWORD SetViewportOrg(HDC dc, int x, int y) {
  return LiveDC(dc, "SetViewportOrg") ? Replace(dc->mapping.viewportOrg, x, y) : 0;
}

DWORD SetWindowExt(HDC dc, int x, int y) {
  if (!LiveDC(dc, "SetWindowExt")) return 0;
  // Each extent is a divisor in one direction of the conversion, so 0 is refused. A refused call
  // returns the unchanged extents, not 0.
  if (dc->mapping.mode != MM_ANISOTROPIC || x == 0 || y == 0) return Pack(dc->mapping.windowExt);
  return Replace(dc->mapping.windowExt, x, y);
}

DWORD SetViewportExt(HDC dc, int x, int y) {
  if (!LiveDC(dc, "SetViewportExt")) return 0;
  if (dc->mapping.mode != MM_ANISOTROPIC || x == 0 || y == 0) return Pack(dc->mapping.viewportExt);
  return Replace(dc->mapping.viewportExt, x, y);
}

BOOL LPtoDP(HDC dc, POINT* points, int count) {
  // A null array passes when count is 0 or less, as no point is then touched.
  if (!LiveDC(dc, "LPtoDP") || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->mapping.ToDevice(points[i]);
  return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  if (!LiveDC(dc, "DPtoLP") || (!points && count > 0)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->mapping.ToLogical(points[i]);
  return TRUE;
}
