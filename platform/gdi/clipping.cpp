/*
 * Keeps the clip rectangle in device pixels, so that later mapping changes leave it in place, and
 * reports the drawable area back in logical units.
 */
#include "platform/gdi/clipping.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_rect.h"

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  if (!LiveDC(dc, "IntersectClipRect")) return ERROR;
  const RECT device = dc->mapping.ToDevice(RECT{left, top, right, bottom});
  // Until clipped is set, the stored rectangle means nothing, so the first call takes the new one
  // whole.
  dc->clip = dc->clipped ? RectIntersection(dc->clip, device) : device;
  dc->clipped = true;
  return RectEmpty(RectIntersection(SurfaceClip(dc), DeviceToSurface(dc, dc->clip))) ? NULLREGION
                                                                                     : SIMPLEREGION;
}

int GetClipBox(HDC dc, RECT* rect) {
  if (!LiveDC(dc, "GetClipBox") || !rect) return ERROR;
  const RECT area = SurfaceClip(dc);
  if (RectEmpty(area)) {
    *rect = RECT{};
    return NULLREGION;
  }
  // Taking off the origin undoes DeviceToSurface; the corners are sorted afterwards because a
  // mapping may turn an axis around.
  const POINT a = dc->mapping.ToLogical(POINT{area.left - dc->origin.x, area.top - dc->origin.y});
  const POINT b = dc->mapping.ToLogical(POINT{area.right - dc->origin.x, area.bottom - dc->origin.y});
  *rect = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return SIMPLEREGION;
}
