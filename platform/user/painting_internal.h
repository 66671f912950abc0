// Inside the window layer: what the queue, placement and the frame need of painting
// (painting.cpp).
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

// The paint stage of the queue: WM_PAINT for the first window with an invalid client area (frames
// that need drawing are drawn on the way).
bool TakePaintMessage(MSG& message, HWND window, UINT first, UINT last);
// The frame needs drawing (WM_NCPAINT comes before the next WM_PAINT, or by itself).
void InvalidateNonClient(HWND window);
// A top-level window's picture follows its size (what it showed stays where it was).
void ResizeSurface(HWND window);
