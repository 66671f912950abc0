// Inside the window layer: a window's frame as a whole (nonclient.cpp): the client area it
// leaves, how it is drawn (the frame, the caption, the menu bar and the scroll bars, or the
// icon of a minimised window), and what lies under a point (WM_NCHITTEST).
#pragma once

#include "platform/kernel/win_types.h"

// Lays the menu bar out for the window's width and works out the client area that remains.
void RecalcClientArea(HWND window);
void PaintNonClient(HWND window);
LRESULT NonClientHitTest(HWND window, POINT screen);
