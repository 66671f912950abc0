/*
 * Computes with rectangles as plain values, treating one without width or height as empty.
 * Intersection and Union return all zeros for an empty result, so a caller must test it before
 * using its edges as positions.
 */
#include "platform/user/rect.h"

#include <algorithm>

BOOL IsRectEmpty(const RECT* rect) { return rect->left >= rect->right || rect->top >= rect->bottom; }

BOOL EqualRect(const RECT* a, const RECT* b) {
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

void OffsetRect(RECT* rect, int dx, int dy) { *rect = Offset(*rect, dx, dy); }

// Negative amounts shrink the rectangle and can turn its edges around, which IsRectEmpty then
// reports as empty.
void InflateRect(RECT* rect, int dx, int dy) {
  *rect = RECT{rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
}

RECT Intersection(const RECT& a, const RECT& b) {
  const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
  return IsRectEmpty(&r) ? RECT{} : r;
}

RECT Union(const RECT& a, const RECT& b) {
  if (IsRectEmpty(&a)) return IsRectEmpty(&b) ? RECT{} : b;
  if (IsRectEmpty(&b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

RECT Offset(const RECT& r, int dx, int dy) {
  return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The right and bottom edges are outside, so adjoining rectangles never share a point.
bool Contains(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
