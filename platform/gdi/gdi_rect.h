// Rectangle arithmetic inside GDI (right and bottom edges exclusive).
#pragma once

#include <algorithm>

#include "platform/kernel/win_types.h"

inline bool RectEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// Rectangles that merely touch do not overlap: right edge 10 against left edge 10 is empty. Every
// empty result becomes the all-zero RECT, so its position is lost.
inline RECT RectIntersection(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  return RectEmpty(r) ? RECT{} : r;
}

inline RECT RectOffset(const RECT& r, POINT by) {
  return RECT{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}
