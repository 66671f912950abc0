// What a scanner of each class and level allows, and how the scan settings are brought within.
#pragma once

#include "scanner/scanner_records.h"

struct ScannerLimits {
  int highestDataFormat;
  int highestColour;
  int highestHalftoning;
  int lowestBrightness;
  int highestBrightness;
  int highestGammaCorrection;
  int highestColourCorrection;
};

// The row of the class and level; a level above 3 counts as 3 (and a level of 0, which is
// refused before it gets here, as 1).
ScannerLimits LimitsFor(const ScannerIdentity& identity);
// Brings the program's scan settings within the limits of the identified scanner.
void AdaptToScanner();
