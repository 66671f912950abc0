// The main window: the class "TrevantWndClass" with the menu "TrevantMenu" and its window
// procedure, which shows the current document and runs the commands.
#pragma once

#include "platform/kernel/win_types.h"

BOOL RegisterMainClass(HINSTANCE instance);
LRESULT MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
