// Accelerator tables: keys that send commands.
#pragma once

#include <string_view>

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

HACCEL LoadAccelerators(HINSTANCE instance, std::string_view name);
// Translates a key message of the table into WM_COMMAND (HIWORD(lParam) 1) to window and
// returns TRUE. As the command may belong to the window's menu, WM_INITMENU goes first, and no
// command is sent when its menu item is then greyed or disabled, or while the window is
// disabled or minimised; the key counts as translated all the same.
int TranslateAccelerator(HWND window, HACCEL table, const MSG* message);
