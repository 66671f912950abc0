// Clipping: a DC draws only inside its visible area (a window's client area or update area, a
// bitmap) narrowed by IntersectClipRect.
#pragma once

#include "platform/kernel/win_types.h"

constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// Narrows the clipping area to its intersection with a logical rectangle; returns NULLREGION
// when nothing is left, else SIMPLEREGION (ERROR without a DC).
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
// The bounds of the area drawing may change, in logical coordinates.
int GetClipBox(HDC dc, RECT* rect);
