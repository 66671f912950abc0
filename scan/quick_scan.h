// The Quick-Scan: a coarse one-bit preview of the quick-scan area, into an image of its own that
// the quick view shows.
#pragma once

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"
#include "scan/scan_setup.h"

struct QuickScanState {
  PDFImage image;
  bool imagePresent = false;
  QuickPlacement placement;  // of the last Quick-Scan
};

QuickScanState& QuickScanImage();

// Connects (or reuses the connection, by InitScannerBeforeQuickScan), sends the Quick-Scan's
// setup and scans into the quick-scan image, which must be closed before. The messages of a
// failure are owned by dialog.
void QuickScan(HWND dialog);
// Releases and closes the quick-scan image.
void ReleaseQuickScanImage();
