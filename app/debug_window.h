// The debug message window of debug mode: a small text console of 25 lines by 80 columns kept
// as a ring, into which trace texts (DebugPrint) are written. Outside debug mode nothing of it
// exists and traces show nowhere.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

// Outside debug mode TRUE without registering; otherwise registers "StdioWndClass" (FALSE for
// a null instance or when it is registered already).
BOOL RegisterDebugClass(HINSTANCE instance);
// Creates the window unless one exists (which is then returned); quitOnClose makes its
// destruction end the message loop.
HWND CreateDebugWindow(std::string_view title, DWORD style, int x, int y, int width, int height, HWND parent,
                       bool quitOnClose);
// The receiver of DebugPrint in debug mode: appends the text, making and showing a window
// "STDIO" first if none exists. Returns whether a window showed it.
BOOL ShowDebugText(std::string_view text);

// The text the window shows in a row (0 the top, 24 the bottom).
std::string DebugWindowRow(int row);

LRESULT STDIOWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
