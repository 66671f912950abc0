// The message loop's handling of one message, and the yield procedure that long operations
// call: each message goes to the quick view, the overview and the watch box (IsDialogMessage,
// each while it exists), then to the main window's accelerators, then is translated and
// dispatched.
#pragma once

#include "platform/user/messages.h"

void HandleLoopMessage(MSG& message);
// PumpMessages as the shell provides it (SetMessagePump): handles every waiting message and
// returns 0 when the queue is empty. WM_QUIT is left for the main loop.
int ShellPumpMessages();
