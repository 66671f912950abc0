// The general options: quick-scan colour, display bitmaps, what follows a full scan, scanner
// initialisation, and how often long operations let other work run.
#pragma once

#include "platform/kernel/win_types.h"

struct Options {
  int ScanQuickColor = 2;  // 0 always black and white, 1 always colour, 2 as in the scan dialog
  int DisplayTechnique = 2;
  int KeepDIB = 1;
  int CloseMenuAfterFullScan = 1;
  int CloseViewAfterFullScan = 1;
  int InitScannerBeforeQuickScan = 1;
  int InitScannerBeforeFullScan = 1;
  int MultitaskScan = 1;    // lines between two yields while scanning: 1 or 10
  int MultitaskFileIO = 1;  // ... while opening, saving and converting
  int MultitaskFilter = 1;  // ... while filtering
  int MultitaskPrint = 1;   // ... while drawing a page band by band
};

Options& ProgramOptions();

// Start-up and exit steps: the eleven keys, in this order, in the settings section.
BOOL ReadOptions();
void WriteOptions();
