// The help buttons of the file and information dialogs: the topic of the dialog's context from
// the program's help file, and the help quit command when the dialog closes, so that a help
// window opened from the dialog does not stay behind it.
#pragma once

#include "platform/kernel/win_types.h"

void ShowDialogHelp(HWND dialog, DWORD helpContext);
// Quits the help and ends the dialog with result.
void EndHelpedDialog(HWND dialog, int result);
