// The brightness dialog's curve graph, pixel for pixel: the picture each setting should give is
// made here from TransferCurveOf and the control's mapping (input 0..256 across the inside of the
// frame, output 0..256 up from its lowest row), and compared with what the control shows when the
// dialog opens and after a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "filters/bright_curve.h"
#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "tests/app/viewer_support.h"
#include "tests/dialogs/filter_dialog_support.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGray = RGB(127, 127, 127);
constexpr COLORREF kRed = RGB(255, 0, 0);

// value x numerator / 256, to the nearest pixel, halves away from zero.
long long Scaled(long long value, long long numerator) {
  const long long product = value * numerator;
  const long long magnitude = (std::llabs(product) + 128) / 256;
  return product < 0 ? -magnitude : magnitude;
}

// The expected picture of a control of w x h pixels.
class Graph {
 public:
  Graph(int w, int h) : w_(w), h_(h), pixels_(static_cast<std::size_t>(w * h), kWhite) {
    for (int x = 0; x < w; ++x) At(x, 0) = At(x, h - 1) = kBlack;
    for (int y = 0; y < h; ++y) At(0, y) = At(w - 1, y) = kBlack;
  }
  // The device point of a logical one: origin at the lower left of the inside, which is the
  // frame inset by 2.
  long long X(long long x) const { return 2 + Scaled(x, w_ - 4); }
  long long Y(long long y) const { return h_ - 3 + Scaled(y, -(h_ - 4)); }
  // Pixels from one point up to the other (not the last), on one row or column, clipped to the
  // inside.
  void Line(long long x0, long long y0, long long x1, long long y1, COLORREF colour) {
    const long long steps = std::max(std::llabs(x1 - x0), std::llabs(y1 - y0));
    const long long dx = x1 > x0 ? 1 : x1 < x0 ? -1 : 0;
    const long long dy = y1 > y0 ? 1 : y1 < y0 ? -1 : 0;
    for (long long i = 0; i < steps; ++i) {
      const long long x = x0 + i * dx, y = y0 + i * dy;
      if (x >= 2 && x < w_ - 2 && y >= 2 && y < h_ - 2) At(static_cast<int>(x), static_cast<int>(y)) = colour;
    }
  }
  void LogicalLine(long long x0, long long y0, long long x1, long long y1, COLORREF colour) {
    Line(X(x0), Y(y0), X(x1), Y(y1), colour);
  }
  COLORREF& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * w_ + x)]; }

 private:
  int w_, h_;
  std::vector<COLORREF> pixels_;
};

// The grid of eighths, then the curve: each input's level across to the next input, a riser
// where the level changes, and a tick of one unit that shows the last level.
Graph ExpectedGraph(int w, int h, const TransferCurve& curve) {
  Graph graph(w, h);
  for (int x = 32; x <= 224; x += 32) graph.LogicalLine(x, 0, x, 256, kGray);
  for (int y = 31; y <= 223; y += 32) graph.LogicalLine(0, y, 256, y, kGray);
  const auto c = [&curve](int x) { return static_cast<long long>(curve[static_cast<std::size_t>(x)]); };
  for (int x = 0; x < 255; ++x) graph.LogicalLine(x, c(x), x + 1, c(x), kRed);
  for (int x = 1; x < 256; ++x) graph.LogicalLine(x, c(x - 1), x, c(x), kRed);
  graph.LogicalLine(255, c(255), 255, c(255) + 1, kRed);
  return graph;
}

::testing::AssertionResult ShowsCurve(const TransferCurve& curve) {
  HWND control = ProgramDriver::Control(kBrightCurve);
  RECT client;
  GetClientRect(control, &client);
  if (client.right < 8 || client.bottom < 8) return ::testing::AssertionFailure() << "no room for a graph";
  Graph expected = ExpectedGraph(client.right, client.bottom, curve);
  int red = 0;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) {
      const COLORREF shown = ProgramDriver::ClientPixel(control, x, y);
      if (expected.At(x, y) == kRed) ++red;
      if (shown != expected.At(x, y)) {
        std::ostringstream out;
        out << std::hex << "pixel (" << std::dec << x << ", " << y << ") of " << client.right << " x "
            << client.bottom << " is " << std::hex << shown << ", not " << expected.At(x, y);
        return ::testing::AssertionFailure() << out.str();
      }
    }
  // A curve that leaves the graph may show little, but never nothing at all.
  if (red == 0) return ::testing::AssertionFailure() << "no curve";
  return ::testing::AssertionSuccess();
}

struct Setting {
  const char* what;
  int kind, steps, brightness, contrast, linearity, threshold, invert;
};

void Apply(const Setting& s) {
  FilterSettings& f = ProgramFilterSettings();
  f.BrightFilter = s.kind;
  f.BrightFilterSteps = s.steps;
  f.BrightBright = s.brightness;
  f.BrightContrast = s.contrast;
  f.BrightLinear = s.linearity;
  f.BrightTresholt = s.threshold;
  f.BrightInvert = s.invert;
}

TEST(CurvePreview, ShowsTheTransferCurveOfEachSettingAsItsStaircase) {
  const Setting settings[] = {
      {"Identität", kCurveIdentity, 4, 0, 0, 0, 0, 0},
      {"Identität bent, shifted and mirrored", kCurveIdentity, 4, 30, 40, -50, 20, 1},
      {"Poster of 4 levels", kCurvePoster, 4, 0, 0, 0, 0, 0},
      {"Poster of 3 levels, flat", kCurvePoster, 3, 0, -60, 0, -30, 0},
      {"Rechteck of 2 periods", kCurveSquare, 2, 0, 0, 0, 0, 0},
      {"Dreieck of 3 periods, shifted", kCurveTriangle, 3, 0, 20, 0, 30, 0},
      {"Sinus of 1 period", kCurveSine, 1, 0, 0, 0, 0, 0},
      {"Sinus of 5 periods, darker and bent", kCurveSine, 5, -20, 0, 40, 0, 1},
      // Far outside the graph: a steep contrast with a strong bend.
      {"Sinus, steepest", kCurveSine, 2, 0, 100, -100, 0, 0},
  };
  WriteTestPdf("BILD.PDF", kImageGray, 8, 40, 24);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.PDF");
  for (const Setting& s : settings) {
    driver.Then([&s] { Apply(s); });
    OpenFilter(driver, FilterKind::kBright);
    driver.Expect([&s] { EXPECT_TRUE(ShowsCurve(TransferCurveOf(ProgramFilterSettings()))) << s.what; })
        .Click(IDCANCEL);
  }
  Quit(driver);
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(CurvePreview, IsRedrawnAtOnceAfterEveryChange) {
  WriteTestPdf("BILD.PDF", kImageGray, 8, 40, 24);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.PDF");
  driver.Then([] { Apply({"", kCurveSine, 1, 0, 0, 0, 0, 0}); });
  OpenFilter(driver, FilterKind::kBright);
  const auto shows = [](const char* what) {
    return [what] { EXPECT_TRUE(ShowsCurve(TransferCurveOf(ProgramFilterSettings()))) << what; };
  };
  // The brightness bar has the focus.
  driver.Press(VK_NEXT).Press(VK_NEXT).Press(VK_RIGHT).Expect(shows("brighter"));
  driver.PressWith(VK_MENU, 'L').Press(VK_PRIOR).Expect(shows("bent"));
  driver.PressWith(VK_MENU, 'P').Type("3").Press(VK_TAB).Expect([] {
    EXPECT_EQ(ProgramFilterSettings().BrightFilterSteps, 3);
    EXPECT_TRUE(ShowsCurve(TransferCurveOf(ProgramFilterSettings()))) << "three periods";
  });
  driver.Click(kBrightInvert).Expect(shows("mirrored"));
  driver.PressWith(VK_MENU, 'F').Press(VK_UP).Expect([] {
    EXPECT_EQ(ProgramFilterSettings().BrightFilter, kCurveTriangle);
    EXPECT_TRUE(ShowsCurve(BaseCurve(kCurveTriangle, 3))) << "the triangle, afresh";
  });
  driver.Click(IDCANCEL);
  Quit(driver);
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

}  // namespace
