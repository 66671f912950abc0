// Settings for a small Full-Scan of the emulator's chart and the steps the scan dialog runs
// before one.
#pragma once

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

// ScanColor, ScanSequence and ScanDataFormat at 100 dpi, 100 %, over the area at (0.25, 0.5)
// inch of 0.5 x 0.25 inch: 56 x 25 pixels from (25, 50).
void SetSmallScan(int colour, int sequence, int dataFormat);
// The scan dialog's identification and its pixel sizes; false when the scanner was not identified.
bool PrepareFullScan();
// The image (complete) is the small scan in colour, 8 bits per sample, with the chart's pixels.
void ExpectSmallColourScan(PDFImage& image);
