// The main window: the class "TrevantWndClass" with the menu "TrevantMenu", its window
// procedure and its commands.
#pragma once

#include "platform/kernel/win_types.h"

BOOL RegisterMainClass(HINSTANCE instance);
LRESULT MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Runs a menu or accelerator command; FALSE for a command the window does not know.
BOOL DoCommand(HWND window, UINT command);
