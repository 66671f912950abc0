#include "print/page_layout.h"

#include <algorithm>
#include <cmath>

#include "image/small_routines.h"

namespace {

constexpr int kAtLeft = 0;   // also at the top
constexpr int kAtRight = 1;  // also at the bottom
constexpr int kFitted = 5;
constexpr int kTyped = 6;
constexpr double kFixedFactors[] = {0.5, 0.70710677, 1.0, 1.4142135, 2.0};
// Far beyond any page, yet inside the range of an int once rounded.
constexpr double kLargestMargin = 1e9;

struct Span {
  bool inside;
  int low;
  int high;
};

// One axis: the printed extent at a margin from the low or the high edge, or centred.
Span PlaceAxis(int placement, int extent, int pageExtent, int dpi, float lowMargin, float highMargin) {
  if (placement == kAtLeft || placement == kAtRight) {
    const double margin = static_cast<double>(dpi) * (placement == kAtLeft ? lowMargin : highMargin);
    if (!(std::fabs(margin) < kLargestMargin)) return Span{false, 0, 0};
    const long long pixels = RoundHalfAway(margin);
    const long long low = placement == kAtLeft ? pixels : pageExtent - pixels - extent;
    if (low < 0 || low + extent > pageExtent) return Span{false, 0, 0};
    return Span{true, static_cast<int>(low), static_cast<int>(low + extent)};
  }
  const int low = (pageExtent - extent) / 2;
  return Span{true, low, low + extent};
}

}  // namespace

double ScaleFactor(const PrintSettings& settings, const PageFacts& page, int imageWidth, int imageHeight) {
  const int size = settings.PrintSize;
  if (size >= 0 && size < static_cast<int>(std::size(kFixedFactors))) return kFixedFactors[size];
  if (size == kFitted)
    return std::min(static_cast<double>(page.horzRes) / imageWidth,
                    static_cast<double>(page.vertRes) / imageHeight);
  if (size == kTyped) return settings.PrintScale * 0.01;
  return 1.0;
}

PageLayout LayOutPage(const PrintSettings& settings, const PageFacts& page, int imageWidth, int imageHeight) {
  PageLayout layout;
  const double f = ScaleFactor(settings, page, imageWidth, imageHeight);
  const double width = imageWidth * f;
  const double height = imageHeight * f;
  // Rounded halves away from zero: a width of w.5 or more prints w + 1 pixels.
  if (width >= page.horzRes + 0.5 || height >= page.vertRes + 0.5) {
    layout.result = LayoutResult::kTooLarge;
    return layout;
  }
  if (!(width >= 0.5 && height >= 0.5)) {
    layout.result = LayoutResult::kTooSmall;
    return layout;
  }
  const int w = RoundHalfAway(width);
  const int h = RoundHalfAway(height);
  const Span x = PlaceAxis(settings.PrintHorizontal, w, page.horzRes, page.logPixelsX, settings.PrintLeft,
                           settings.PrintRight);
  const Span y = PlaceAxis(settings.PrintVertical, h, page.vertRes, page.logPixelsY, settings.PrintTop,
                           settings.PrintBottom);
  if (!x.inside || !y.inside) {
    layout.result = LayoutResult::kOutside;
    return layout;
  }
  layout.rect = RECT{x.low, y.low, x.high, y.high};
  return layout;
}
