// Where the print settings put the image on the printer's page: the scale factor (printer pixels
// per image pixel), and the printed rectangle at a margin or centred on each axis.
#pragma once

#include "platform/kernel/win_types.h"
#include "print/print_settings.h"

// The printable area in printer pixels and the printer's resolution.
struct PageFacts {
  int horzRes = 0;
  int vertRes = 0;
  int logPixelsX = 0;
  int logPixelsY = 0;
};

// The factor of PrintSize: 0.5, 0.70710677, 1, 1.4142135, 2, fitted to the page, PrintScale
// percent; a PrintSize outside 0 to 6 (a hand-edited settings file) counts as 100 %.
double ScaleFactor(const PrintSettings& settings, const PageFacts& page, int imageWidth, int imageHeight);

enum class LayoutResult {
  kFits,
  kTooLarge,  // wider or taller than the printable area (message 443)
  kTooSmall,  // a scale that leaves no printer pixel (message 447)
  kOutside,   // the margins push it off the page (message 444)
};

struct PageLayout {
  LayoutResult result = LayoutResult::kFits;
  RECT rect{};  // left, top, right, bottom in printer pixels, when it fits
};

// Every figure is checked before it becomes an integer, so no setting (a scale of 0, a margin
// wider than the page, a number that is no number) makes it divide by 0 or overflow.
PageLayout LayOutPage(const PrintSettings& settings, const PageFacts& page, int imageWidth, int imageHeight);
