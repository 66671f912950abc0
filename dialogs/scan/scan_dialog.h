// The scan dialog ("ScanBox"): every scan parameter with what it makes in pixels and kilobytes,
// both scan areas, the Quick-Scan and the Full-Scan, and the scan parameter files. It is run
// modally from the main window's "Scannen..." and identifies the scanner when it opens on a link
// that is not open; it ends with 0 (Abbruch, or the scanner could not be identified) or with 1
// after a Full-Scan when the option CloseMenuAfterFullScan is on. What it changes stays in the
// scan settings whichever way it ends.
#pragma once

#include "platform/kernel/win_types.h"

BOOL SCANDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
