// The scan dialog while it is open, for the windows beside it that change what it shows: the
// quick view writes the full-scan area and keeps "Übersicht" in step, the quick-area dialog
// changes the unit of the lengths.
#pragma once

#include "platform/kernel/win_types.h"

// Set by the dialog as it opens and cleared as it goes.
void SetScanDialogWindow(HWND dialog);
// nullptr while it is closed.
HWND ScanDialogWindow();
// The open scan dialog shows the settings as they are now: each number and length field whose
// value changed, the unit buttons, the file size. Nothing while it is closed.
void ShowScanDialogValues();
// Enables or greys its "Übersicht". Nothing while it is closed.
void EnableOverviewButton(bool enable);
