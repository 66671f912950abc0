// The Quick-Scan: a coarse one-bit preview of the quick-scan area, into an image of its own that
// the quick view shows.
#pragma once

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

struct QuickScanState {
  PDFImage image;
  bool imagePresent = false;
  // Of the last Quick-Scan: its resolution in pixels per inch, and where the area began (inches
  // from the bed's corner); the quick view turns image pixels into bed inches with them.
  float scaleX = 0;
  float scaleY = 0;
  float originX = 0;
  float originY = 0;
};

QuickScanState& QuickScanImage();

// Connects (or reuses the connection, by InitScannerBeforeQuickScan), sends the Quick-Scan's
// setup and scans into the quick-scan image, which must be closed before. The messages of a
// failure are owned by dialog.
void QuickScan(HWND dialog);
// Releases and closes the quick-scan image.
void ReleaseQuickScanImage();
