// What the two small windows beside the main window share, the overview and the quick view: the
// main window's keys work in them, and their rubber band (the overview's frame, the quick view's
// mark) is an outline of inverted pixels that follows the mouse until the button comes up.
#pragma once

#include <functional>

#include "platform/kernel/win_types.h"

// The window procedure's first look at each message: keys typed in the window, and its Esc (the
// dialog manager's IDCANCEL), go to the main window, and any other message ends a number being
// typed on the keypad there. TRUE when the message was handled so.
BOOL PassKeysToMainWindow(UINT message, WPARAM wParam, LPARAM lParam);

// The outline of r (right and bottom exclusive), each pixel inverted once, so that drawing it
// again removes it; nothing for an empty rectangle.
void InvertOutline(HDC dc, const RECT& r);
// r shifted by (dx, dy), kept inside bounds (at its top left corner when it is larger).
RECT ShiftedWithin(const RECT& r, int dx, int dy, const RECT& bounds);
// Follows the mouse with the capture on window until the left button comes up: step gets the
// point of each mouse message in client coordinates, the release included; everything else waits
// in the queue. The end of the program or a lost capture ends it at the last point, which it
// returns (start when no message came).
POINT FollowMouse(HWND window, POINT start, const std::function<void(POINT at)>& step);
