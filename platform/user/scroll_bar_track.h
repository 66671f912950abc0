// Inside the window layer: a scroll bar of either kind followed with the mouse, and the scroll
// codes a bar sends (scroll_bar_track.cpp).
#pragma once

#include "platform/kernel/win_types.h"

// Follows the mouse from a press on a bar until the button is released, sending WM_HSCROLL or
// WM_VSCROLL (the frame bar's window, or the control's parent): the line or page code once,
// SB_THUMBTRACK while the thumb is dragged and SB_THUMBPOSITION where it is let go, then
// SB_ENDSCROLL. The bar shows the pressed part while the mouse stays on it. bar is SB_HORZ or
// SB_VERT for a frame bar, SB_CTL for a scroll-bar control.
void TrackScrollBar(HWND window, int bar, POINT screen);
// The scroll code of a key on a bar (arrows, Page Up and Down, Home, End), or -1.
int ScrollCodeForKey(UINT key);
void SendScroll(HWND window, int bar, WPARAM code, int position);
