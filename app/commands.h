// The commands of the main window's menu and keys: what each does, and the help topic that help
// mode shows for it.
#pragma once

#include "platform/kernel/win_types.h"

// Runs a command (WM_COMMAND); in help mode shows its help instead. FALSE for a command the
// window has no action for (yet), which is then left to the default processing.
BOOL DoCommand(HWND window, UINT command);
// The help context of a command, 0 for the commands without one.
DWORD CommandHelpContext(UINT command);
