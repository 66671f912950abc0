// The start-up and exit steps of scan control: the scan parameters, the current SCN file and the
// scanner connection keys in the settings file.
#pragma once

#include "platform/kernel/win_types.h"

// No connection and no quick-scan image yet; reads the 19 scan keys, "ScanParameters" and the
// connection keys. Always succeeds.
BOOL ReadScanParameters();
// Writes the same keys in the same order; then releases the quick-scan image and closes an
// identified connection.
void WriteScanParameters();
