// Focus, activation, capture and enabling. The active window is a top-level window; the focus
// window is the active window or one of its children. A disabled window takes no mouse or
// keyboard input.
#pragma once

#include "platform/kernel/win_types.h"

// Returns the previous focus window. nullptr removes the focus.
HWND SetFocus(HWND window);
HWND GetFocus();
// Returns the previously active window.
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
// Mouse messages go to the capture window, in its client coordinates, wherever the cursor is.
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
// Returns whether the window was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
