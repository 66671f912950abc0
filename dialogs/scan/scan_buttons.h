// The two scans of the scan dialog's buttons, with what they do around the scan itself.
#pragma once

#include "platform/kernel/win_types.h"

// "Quick-Scan": the last quick-scan image and its view go; a new Quick-Scan; when it gave an
// image, the full-scan area becomes the quick-scan area (through the full-scan area's rules)
// and the quick view opens on the image.
void RunQuickScan(HWND dialog);
// "Full-Scan": the save question for a changed document, then the scan into the document,
// which is shown as "SCANNED.PDF" with one step in the main window, fitted to it at the normal
// zoom. TRUE when the dialog is to end (a complete scan and the option CloseMenuAfterFullScan).
BOOL RunFullScan(HWND dialog);
