// The scan dialog ("ScanBox"): every scan parameter with what it makes in pixels and kilobytes,
// both scan areas, the Quick-Scan and the Full-Scan, and the scan parameter files. It is run
// modally from the main window's "Scannen..." and identifies the scanner when it opens on a link
// that is not open; it ends with 0 (Abbruch, or the scanner could not be identified) or with 1
// after a Full-Scan when the option CloseMenuAfterFullScan is on. What it changes stays in the
// scan settings whichever way it ends.
#pragma once

#include "platform/kernel/win_types.h"

BOOL SCANDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The scan dialog while it is open, else nullptr.
HWND ScanDialogWindow();
// The open scan dialog shows the settings as they are now: each number and length field whose
// value changed, the unit buttons, the file size. Nothing while it is closed.
void ShowScanDialogValues();
// "Übersicht" is enabled while a quick-scan image exists and the quick view is closed.
void UpdateOverviewButton();
