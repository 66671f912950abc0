// The print settings: where the image goes on the page and at what scale. Lengths in inches.
#pragma once

#include "platform/kernel/win_types.h"

struct PrintSettings {
  int PrintHorizontal = 2;  // 0 left margin, 1 right margin, 2 centred
  float PrintLeft = 0.0f;
  float PrintRight = 0.0f;
  int PrintVertical = 2;  // 0 top margin, 1 bottom margin, 2 centred
  float PrintTop = 0.0f;
  float PrintBottom = 0.0f;
  int PrintSize = 2;          // 0 50%, 1 71%, 2 100%, 3 141%, 4 200%, 5 fitted, 6 PrintScale
  float PrintScale = 100.0f;  // percent
};

PrintSettings& ProgramPrintSettings();

// Start-up and exit steps.
BOOL ReadPrintSettings();
void WritePrintSettings();
