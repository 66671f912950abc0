// Inside the window layer: what creation, the frame's loops and the desktop need of placement
// (window_placement.cpp).
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

// The defaults of WM_GETMINMAXINFO, then what the window makes of them.
MINMAXINFO QueryMinMaxInfo(HWND window);
// WM_SIZE with the client size; WM_MOVE with the client area's place.
void SendClientSize(HWND window, WPARAM kind);
void SendClientPosition(HWND window);
