// Rectangles and single pixels.
#pragma once

#include "platform/gdi/color.h"
#include "platform/kernel/win_types.h"

// Fill the logical rectangle (right and bottom edges excluded) with a brush, which may also be
// (HBRUSH)(COLOR_... + 1).
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// A border one logical unit wide just inside the rectangle.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC dc, const RECT* rect);
// The selected pen draws the border inside the rectangle and the selected brush fills the rest.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);

// Both return the colour the pixel has (as the device shows it), or CLR_INVALID outside the
// clipping area.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
