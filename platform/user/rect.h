// Rectangle and point arithmetic (right and bottom edges exclusive).
#pragma once

#include "platform/kernel/win_types.h"

BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
void OffsetRect(RECT* rect, int dx, int dy);
void InflateRect(RECT* rect, int dx, int dy);

// The same as values, for the window layer's own arithmetic.
// Empty when the rectangles do not meet.
RECT Intersection(const RECT& a, const RECT& b);
// The smallest rectangle holding both; an empty one counts as nothing.
RECT Union(const RECT& a, const RECT& b);
RECT Offset(const RECT& r, int dx, int dy);
bool Contains(const RECT& r, POINT p);
