// The requested setup of each scan, computed from the scan settings and the identity, and sent
// to the scanner.
#pragma once

#include <optional>

#include "platform/kernel/win_types.h"

// SetupFullScan's results.
enum class FullSetup { kSent = 0, kTooWide = 1, kRefused = 2, kEmpty = 3 };

// The Full-Scan: the listed resolution nearest to resolution x zoom, with the zoom that makes up
// the rest; the area of the scan dialog (ScanArea) in pixels at that resolution, its width
// rounded up to 8 pixels. A row wider than the bed at its offset, or than 4096 pixels, is
// refused; a height beyond the bed is cut. An area without width or height (a new settings file
// has one) is no scan and reaches the scanner no more than a refused one.
FullSetup SetupFullScan();
// Where the pixels of a Quick-Scan lie on the bed: its resolution in pixels per inch, and where
// the area began (inches from the bed's corner); the quick view turns image pixels into bed
// inches with them.
struct QuickPlacement {
  float scaleX = 0;
  float scaleY = 0;
  float originX = 0;
  float originY = 0;
};

// The Quick-Scan: the resolution at which the quick-scan area fills three quarters of the
// screen (between half the lowest and twice the highest resolution), one bit per sample,
// narrowed to the bed rather than refused. The placement of its pixels when the scanner took the
// setup; nothing when there is no resolution to choose or the scanner refused.
std::optional<QuickPlacement> SetupQuickScan();
