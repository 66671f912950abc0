// Inside the window layer: the program's help window (winhelp.cpp), the procedure of its class,
// and the ids of its children.
#pragma once

#include "platform/kernel/win_types.h"

inline constexpr const char* kHelpWindowClass = "QuillonHelp";

// The topic view; its window text is the title of the topic shown.
inline constexpr int kHelpViewId = 1;
// The buttons above it.
inline constexpr int kHelpIndexButton = 10;
inline constexpr int kHelpBackButton = 11;
inline constexpr int kHelpSearchButton = 12;
inline constexpr int kHelpOnHelpButton = 13;

LRESULT HelpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
