/*
 * Inverts a rectangle's outline as up to four strips one pixel thick, the corners belonging to the
 * horizontal ones.
 */
#include "document/inverted_outline.h"

#include "platform/gdi/gdi.h"

void InvertOutline(HDC dc, const RECT& r) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return;
  PatBlt(dc, r.left, r.top, width, 1, DSTINVERT);
  if (height > 1) PatBlt(dc, r.left, r.bottom - 1, width, 1, DSTINVERT);
  // A 5 x 4 rectangle has columns of 2 pixels here.
  if (height > 2) {
    PatBlt(dc, r.left, r.top + 1, 1, height - 2, DSTINVERT);
    if (width > 1) PatBlt(dc, r.right - 1, r.top + 1, 1, height - 2, DSTINVERT);
  }
}
