// Where the print settings put the image: the scale factors, the margins and centring, and the
// settings that would not fit or would leave nothing to print.
#include "print/page_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Settings, page and image size in pixels go in; result and rect are what must come out. rect
// counts for kFits alone, and refused cases leave it empty.
struct Case {
  const char* what;
  PrintSettings settings;
  PageFacts page;
  int width, height;
  LayoutResult result;
  RECT rect;
};

// Fills PrintSettings in the order of its fields. horizontal 0 places by the left margin, 1 by the
// right one, 2 centres; vertical does the same with top and bottom. Margins are in inches. Sizes 0
// to 4 are the fixed scales, 5 fits the image to the page and 6 takes scale as a percentage.
PrintSettings Settings(int horizontal, float left, float right, int vertical, float top, float bottom,
                       int size, float scale = 100.0f) {
  return PrintSettings{horizontal, left, right, vertical, top, bottom, size, scale};
}

// 8 x 11 inches at 300 dpi, so a margin of 1 inch is 300 pixels.
constexpr PageFacts kPage{2400, 3300, 300, 300};
// Ordered comparisons with NaN are false, so a check that looks for values beyond a limit lets it
// through; the refusal cases need checks that stop it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PageLayoutTest, PlacesTheImageAsTheSettingsSay) {
  // Fitted takes the smaller of 2400 / 1000 = 2.4 and 3300 / 800 = 4.125, giving 2400 x 1920 with
  // (3300 - 1920) / 2 = 690 above. A right margin of 0.5 inch puts the left edge at 2400 - 150 -
  // 900 = 1350. Sizes round, 100.5 to 101, but centring cuts off, 1099.5 to 1099. An image larger
  // than the page is kTooLarge; one that would fit but is pushed over the edge, 2250 + 200 > 2400,
  // is kOutside.
  const Case cases[] = {
      {"fitted: 1000 x 800 at factor 2.4", Settings(2, 0, 0, 2, 0, 0, 5), kPage, 1000, 800,
       LayoutResult::kFits, RECT{0, 690, 2400, 2610}},
      {"200 % of 2000 pixels on 2400",
       Settings(2, 0, 0, 2, 0, 0, 4),
       kPage,
       2000,
       100,
       LayoutResult::kTooLarge,
       {}},
      {"right margin 0.5 inch", Settings(1, 0, 0.5f, 0, 0, 0, 2), kPage, 900, 100, LayoutResult::kFits,
       RECT{1350, 0, 2250, 100}},
      {"left margin past the right edge",
       Settings(0, 7.5f, 0, 2, 0, 0, 2),
       kPage,
       200,
       100,
       LayoutResult::kOutside,
       {}},
      {"left and top margins", Settings(0, 1.0f, 0, 0, 0.25f, 0, 2), kPage, 200, 100, LayoutResult::kFits,
       RECT{300, 75, 500, 175}},
      {"bottom margin", Settings(2, 0, 0, 1, 0, 1.0f, 2), kPage, 200, 100, LayoutResult::kFits,
       RECT{1100, 2900, 1300, 3000}},
      {"centring truncates", Settings(2, 0, 0, 2, 0, 0, 2), kPage, 201, 99, LayoutResult::kFits,
       RECT{1099, 1600, 1300, 1699}},
      {"50 % rounds halves away", Settings(0, 0, 0, 0, 0, 0, 0), kPage, 201, 3, LayoutResult::kFits,
       RECT{0, 0, 101, 2}},
      {"71 %", Settings(0, 0, 0, 0, 0, 0, 1), kPage, 1000, 10, LayoutResult::kFits, RECT{0, 0, 707, 7}},
      {"141 %", Settings(0, 0, 0, 0, 0, 0, 3), kPage, 1000, 10, LayoutResult::kFits, RECT{0, 0, 1414, 14}},
      {"typed 12.5 %", Settings(0, 0, 0, 0, 0, 0, 6, 12.5f), kPage, 1000, 80, LayoutResult::kFits,
       RECT{0, 0, 125, 10}},
      {"exactly the page", Settings(0, 0, 0, 0, 0, 0, 2), kPage, 2400, 3300, LayoutResult::kFits,
       RECT{0, 0, 2400, 3300}},
      {"one pixel wider than the page",
       Settings(0, 0, 0, 0, 0, 0, 2),
       kPage,
       2401,
       10,
       LayoutResult::kTooLarge,
       {}},
      {"a PrintSize no dialog sets counts as 100 %", Settings(0, 0, 0, 0, 0, 0, 9), kPage, 10, 10,
       LayoutResult::kFits, RECT{0, 0, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PageLayout layout = LayOutPage(c.settings, c.page, c.width, c.height);
    EXPECT_EQ(layout.result, c.result);
    // A refused layout promises no rectangle, so there is nothing more to compare.
    if (c.result != LayoutResult::kFits) continue;
    EXPECT_EQ(layout.rect.left, c.rect.left);
    EXPECT_EQ(layout.rect.top, c.rect.top);
    EXPECT_EQ(layout.rect.right, c.rect.right);
    EXPECT_EQ(layout.rect.bottom, c.rect.bottom);
  }
}

// A typed scale of 0 or below, or one that is no number, leaves nothing to print; margins beyond
// any page, negative or no number, push it off the page. Nothing of this divides or overflows.
TEST(PageLayoutTest, RefusesSettingsThatLeaveNothingOrPushItOff) {
  // 0.4 % of 100 pixels rounds to 0, which is kTooSmall, and so is the factor 0 of a page without
  // pixels. 3e38 and 1e30 are finite floats far beyond the range of int: they must be compared
  // before any conversion, which would be undefined for them. A right margin of -0.1 inch would
  // put the right edge 30 pixels past the page.
  const Case cases[] = {
      {"a typed scale of 0",
       Settings(2, 0, 0, 2, 0, 0, 6, 0.0f),
       kPage,
       100,
       100,
       LayoutResult::kTooSmall,
       {}},
      {"a negative scale",
       Settings(2, 0, 0, 2, 0, 0, 6, -50.0f),
       kPage,
       100,
       100,
       LayoutResult::kTooSmall,
       {}},
      {"a scale that leaves less than a pixel",
       Settings(2, 0, 0, 2, 0, 0, 6, 0.4f),
       kPage,
       100,
       100,
       LayoutResult::kTooSmall,
       {}},
      {"a scale that is no number",
       Settings(2, 0, 0, 2, 0, 0, 6, kNaN),
       kPage,
       100,
       100,
       LayoutResult::kTooSmall,
       {}},
      {"a huge scale", Settings(2, 0, 0, 2, 0, 0, 6, 3e38f), kPage, 100, 100, LayoutResult::kTooLarge, {}},
      {"a margin larger than the page",
       Settings(0, 1e30f, 0, 2, 0, 0, 2),
       kPage,
       100,
       100,
       LayoutResult::kOutside,
       {}},
      {"a negative right margin",
       Settings(1, 0, -0.1f, 2, 0, 0, 2),
       kPage,
       100,
       100,
       LayoutResult::kOutside,
       {}},
      {"a top margin that is no number",
       Settings(2, 0, 0, 0, kNaN, 0, 2),
       kPage,
       100,
       100,
       LayoutResult::kOutside,
       {}},
      {"fitted on a page of no pixels",
       Settings(2, 0, 0, 2, 0, 0, 5),
       PageFacts{0, 0, 300, 300},
       100,
       100,
       LayoutResult::kTooSmall,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LayOutPage(c.settings, c.page, c.width, c.height).result, c.result);
  }
}

TEST(PageLayoutTest, FactorsOfTheScaleChoices) {
  // EXPECT_DOUBLE_EQ allows a few units in the last place, so these must be the very digits the
  // layout uses; the full double value of the square root of 2 would fail.
  const double expected[] = {0.5, 0.70710677, 1.0, 1.4142135, 2.0};
  for (int size = 0; size < 5; ++size)
    EXPECT_DOUBLE_EQ(ScaleFactor(Settings(2, 0, 0, 2, 0, 0, size), kPage, 10, 10), expected[size]);
  // The height limits here: 3300 / 3000 = 1.1 is below 2400 / 1000 = 2.4.
  EXPECT_DOUBLE_EQ(ScaleFactor(Settings(2, 0, 0, 2, 0, 0, 5), kPage, 1000, 3000), 1.1);
  // 33.3 has no exact float, and its error is too large for a comparison in double precision,
  // hence the tolerance.
  EXPECT_NEAR(ScaleFactor(Settings(2, 0, 0, 2, 0, 0, 6, 33.3f), kPage, 10, 10), 0.333, 1e-6);
}

}  // namespace
