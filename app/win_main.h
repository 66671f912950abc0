// The program's entry: refuses a second copy, registers the window classes, starts the
// subsystems, makes the main window and runs the message loop until WM_QUIT.
#pragma once

#include <string_view>

#include "platform/kernel/win_types.h"

// The command line is the argument text alone. Returns the WM_QUIT code, or 0 at once when a
// previous instance runs or the start fails.
int WinMain(HINSTANCE instance, HINSTANCE previous, std::string_view commandLine, int showCommand);
// Debug mode: the whole command line is "/DEBUG", in any case.
bool IsDebugCommandLine(std::string_view commandLine);
