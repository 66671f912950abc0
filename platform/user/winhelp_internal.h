// Inside the window layer: the program's help window (winhelp.cpp), the procedure of its class.
#pragma once

#include "platform/kernel/win_types.h"

inline constexpr const char* kHelpWindowClass = "QuillonHelp";

LRESULT HelpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
