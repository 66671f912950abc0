// What the scan settings mean on the identified scanner, and the rules that keep the scan areas
// on its bed. The scan dialog calls these; each changes only values, and a dialog that shows them
// rewrites the fields whose values changed.
#pragma once

#include "platform/kernel/win_types.h"

// Kept while the scan dialog is open.
struct ScanAreaValues {
  int bedPixelsX = 0;  // the bed's width in pixels at the effective resolution, a multiple of 8
  int bedPixelsY = 0;  // its height
  int pixelWidth = 0;  // the full-scan area in pixels
  int pixelHeight = 0;
};

ScanAreaValues& ScanArea();

// The resolution a scan at this resolution and zoom really has: the listed resolution nearest to
// their product, times the zoom the scanner can make of the rest (its zoom step, within 50 to
// 200 %). 0 while no scanner with resolutions is identified.
float EffectiveDpi(int resolution, int zoom);
float EffectiveDpiX();
float EffectiveDpiY();

// The bed at the maximum resolution in pixels: its width rounded down to 8 pixels (one scanner
// model reports 3424 pixels but scans only 3370 of them) and its height.
int BedWidthAtMaximum();
int BedHeightAtMaximum();
// Recomputes the bed in pixels at the effective resolution.
void BedPixels();

// The pixel sizes the full-scan area can have at its size and zoom, from the lowest to the
// highest listed resolution.
struct PixelRange {
  int low;
  int high;
};
PixelRange PixelWidthRange();
PixelRange PixelHeightRange();
// The full-scan area in pixels at the effective resolution, each within its range.
void ComputePixelSize();

// The quick-scan area's limits in inches: offsets from 0, sizes from kMinimumQuickSize, both
// up to the whole bed.
constexpr float kMinimumQuickSize = 0.01f;
struct QuickAreaLimits {
  float maximumOffsetX;
  float maximumOffsetY;
  float bedWidth;
  float bedHeight;
};
QuickAreaLimits QuickLimits();
// The quick-scan area becomes the whole bed.
void ResetQuickArea();
// Resolutions within the scanner's range, then the bed in pixels again.
void ClampResolution();
// Keeps the full-scan area on the bed at the effective resolution, and its pixel sizes within
// their ranges.
void ConstrainFullArea();
// Keeps the quick-scan area on the bed.
void ConstrainQuickArea();

// The size of the full scan's image in bytes, as the dialog estimates it.
LONG EstimatedFileSize();
