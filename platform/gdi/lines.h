// Lines drawn with the selected pen from the current position. A line covers the pixels nearest
// the ideal line from its start point up to, but not including, its end point.
#pragma once

#include "platform/kernel/win_types.h"

// Returns the previous position packed as MAKELONG(x, y).
DWORD MoveTo(HDC dc, int x, int y);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// Draws to (x, y) and makes it the current position.
BOOL LineTo(HDC dc, int x, int y);

// Inside GDI: the selected pen's width in device pixels (a width of 0 is one pixel whatever the
// mapping; others scale with the horizontal mapping).
int PenPixels(HDC dc);
