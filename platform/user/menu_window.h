// Inside the window layer: the windows of open popup menus (menu_window.cpp), which the menu
// loop opens, highlights in and closes. The class's procedure (system_classes.cpp) paints them
// with PaintMenuWindow.
#pragma once

#include "platform/kernel/win_types.h"

inline constexpr const char* kMenuWindowClass = "#32768";

// Opens the popup's window below or above a point, where it fits on the screen.
HWND OpenMenuWindow(HMENU popup, HWND owner, POINT screenTopLeft);
void SetMenuWindowHighlight(HWND menuWindow, int item);
int MenuWindowHighlight(HWND menuWindow);
// The item under a screen point, -1 for none (separators included: the caller skips them).
int MenuWindowItemAt(HWND menuWindow, POINT screen);
HMENU MenuOfWindow(HWND menuWindow);
// WM_PAINT of a menu window.
void PaintMenuWindow(HWND menuWindow);
