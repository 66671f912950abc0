// Inside the window layer: the frame's own loops (nonclient_tracking.cpp), moving or sizing a
// window and pressing a caption button.
#pragma once

#include "platform/kernel/win_types.h"

// command is SC_MOVE or SC_SIZE with the sizing edge in its low bits (1 left ... 8 bottom right;
// 0 chooses the edge with the arrow keys); start is where the mouse was pressed, or nothing for
// a move or size begun from the system menu.
void MoveOrSizeWindow(HWND window, WPARAM command, const POINT* start);
// Shows a caption button pressed while the mouse stays on it; TRUE when released on it.
bool TrackCaptionButton(HWND window, LRESULT which);
