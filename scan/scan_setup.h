// The requested setup of each scan, computed from the scan settings and the identity, and sent
// to the scanner.
#pragma once

#include "platform/kernel/win_types.h"

// SetupFullScan's results.
enum class FullSetup { kSent = 0, kTooWide = 1, kRefused = 2 };

// The Full-Scan: the listed resolution nearest to resolution x zoom, with the zoom that makes up
// the rest; the area of the scan dialog (ScanArea) in pixels at that resolution, its width
// rounded up to 8 pixels. A row wider than the bed at its offset, or than 4096 pixels, is
// refused; a height beyond the bed is cut.
FullSetup SetupFullScan();
// The Quick-Scan: the resolution at which the quick-scan area fills three quarters of the
// screen (between half the lowest and twice the highest resolution), one bit per sample,
// narrowed to the bed rather than refused. Also records the quick scale and origin.
BOOL SetupQuickScan();
