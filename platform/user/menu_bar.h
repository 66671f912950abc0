// Inside the window layer: a window's menu bar (menu_bar.cpp), its items laid out in lines across
// the window, wrapping when the window is narrow, and drawn in the frame.
#pragma once

#include "platform/kernel/win_types.h"

// Lays the items out in lines for a width and returns the number of lines.
int LayoutMenuBar(HMENU menu, int width);
// Draws the bar into the window's frame; highlight is the item shown selected, -1 for none.
void PaintMenuBar(HDC dc, HWND window, const RECT& bar, int highlight);
// The bar item under a point in window coordinates, -1 for none.
int MenuBarItemAt(HWND window, POINT point);
