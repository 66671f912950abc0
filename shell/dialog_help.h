// The "Hilfe ..." button of the program's dialogs: the topic of the dialog's context from the
// program's help file, and the help quit when the dialog goes, so that a help window opened from
// the dialog does not stay behind it. (The close box needs nothing of a dialog: the dialog
// manager turns it into "Abbruch".)
#pragma once

#include "platform/kernel/win_types.h"

// The dialog procedure's first look at each message: a click on helpButton shows the topic of
// helpContext (TRUE), and WM_DESTROY quits the help and goes on to the dialog's own procedure
// (FALSE, as for every other message).
BOOL DialogHelpMessage(HWND dialog, UINT message, WPARAM wParam, int helpButton, DWORD helpContext);
