#include "filters/bright_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "filters/bright_curve.h"
#include "filters/filter_frame.h"
#include "filters/filter_settings.h"
#include "tests/filters/filter_images.h"
#include "tests/support/test_files.h"

namespace {

// Defaults leave the sliders and the linearity neutral, so a test names only what it changes.
TransferCurve CurveOf(int kind, int steps, BrightAdjustment adjustment = {}, int linearity = 0) {
  return MakeTransferCurve(kind, BaseCurve(kind, steps), MakeLinearityFactors(linearity), adjustment);
}

TEST(TransferCurve, TheDefaultSettingsGiveTheIdentity) {
  const TransferCurve curve = TransferCurveOf(FilterSettings{});
  for (std::size_t i = 0; i < 256; ++i) EXPECT_EQ(curve[i], static_cast<int>(i));
}

TEST(TransferCurve, ExamplesOfTheBaseCurvesAndSliders) {
  struct Case {
    const char* what;
    TransferCurve curve;
    std::vector<std::pair<int, int>> entries;  // input, value
  } cases[] = {
      // Gain 1 leaves nearest(0.01 x (j + 12573)): 126 up to input 76, 127 up to 176, 128 above.
      {"C=-100",
       CurveOf(kCurveIdentity, 4, {.contrast = -100}),
       {{0, 126}, {76, 126}, {77, 127}, {176, 127}, {177, 128}, {255, 128}}},
      {"B=100", CurveOf(kCurveIdentity, 4, {.brightness = 100}), {{0, 255}, {100, 355}, {255, 510}}},
      {"T=50", CurveOf(kCurveIdentity, 4, {.threshold = 50}), {{0, 0}, {127, 0}, {128, 1}, {255, 128}}},
      {"T=-50",
       CurveOf(kCurveIdentity, 4, {.threshold = -50}),
       {{0, 127}, {128, 255}, {129, 255}, {255, 255}}},
      {"T=100", CurveOf(kCurveIdentity, 4, {.threshold = 100}), {{0, 0}, {254, 0}, {255, 0}}},
      {"Poster S=2", CurveOf(kCurvePoster, 2), {{0, 0}, {127, 0}, {128, 255}, {255, 255}}},
      {"Poster S=3", CurveOf(kCurvePoster, 3), {{85, 0}, {86, 128}, {170, 128}, {171, 255}}},
      {"Poster S=4", CurveOf(kCurvePoster, 4), {{63, 0}, {64, 85}, {128, 170}, {192, 255}}},
      {"Poster S=1", CurveOf(kCurvePoster, 1), {{0, 128}, {255, 128}}},
      {"Poster S=0", CurveOf(kCurvePoster, 0), {{0, 128}, {255, 128}}},
      {"Poster S=300", CurveOf(kCurvePoster, 300), {{0, 0}, {200, 200}, {255, 255}}},
      {"Rechteck S=1", CurveOf(kCurveSquare, 1), {{0, 255}, {127, 255}, {128, 0}, {255, 255}}},
      {"Rechteck S=2", CurveOf(kCurveSquare, 2), {{63, 255}, {64, 0}, {127, 0}, {128, 255}}},
      {"Dreieck S=1", CurveOf(kCurveTriangle, 1), {{0, 0}, {1, 2}, {127, 254}, {128, 254}, {254, 2}}},
      // The sine starts and, held in single precision, ends on a half: both round up.
      {"Sinus S=1", CurveOf(kCurveSine, 1), {{0, 128}, {64, 255}, {191, 0}, {255, 128}}},
      {"Sinus S=2", CurveOf(kCurveSine, 2), {{32, 255}, {96, 0}, {255, 128}}},
      {"Invers", CurveOf(kCurveIdentity, 4, {.invert = 1}), {{0, 255}, {100, 155}, {255, 0}}},
      // A periodic curve shifts cyclically.
      {"Rechteck T=50",
       CurveOf(kCurveSquare, 1, {.threshold = 50}),
       {{0, 0}, {125, 0}, {126, 255}, {127, 255}, {254, 255}, {255, 0}}},
      // Sliders beyond their range count as their ends.
      {"T=300", CurveOf(kCurveIdentity, 4, {.threshold = 300}), {{0, 0}, {255, 0}}},
      {"unknown kind", CurveOf(9, 4), {{0, 0}, {200, 200}}},
  };
  for (const Case& c : cases)
    for (auto [input, value] : c.entries)
      EXPECT_EQ(c.curve[static_cast<std::size_t>(input)], value) << c.what << " at " << input;
}

TEST(TransferCurve, LinearityBendsTheCurveThroughBothEnds) {
  const TransferCurve down = CurveOf(kCurveIdentity, 4, {}, 100);
  const TransferCurve up = CurveOf(kCurveIdentity, 4, {}, -100);
  EXPECT_EQ(down[0], 0);
  EXPECT_EQ(down[255], 255);
  EXPECT_EQ(up[0], 0);
  EXPECT_EQ(up[255], 255);
  EXPECT_LT(down[128], 64);
  EXPECT_GT(up[128], 192);
  for (std::size_t i = 1; i < 256; ++i) {
    EXPECT_LE(down[i - 1], down[i]) << i;
    EXPECT_LE(up[i - 1], up[i]) << i;
  }
}

TEST(TransferCurve, HighContrastAndNegativeLinearityLeaveTheSixteenBitRange) {
  // A curve entry needs more than sixteen bits. Cut to sixteen, a value such as -40000 would turn
  // into 25536 and make black white.
  EXPECT_LT(CurveOf(kCurveIdentity, 4, {.contrast = 100}, -100)[0], -32768);
  EXPECT_GT(CurveOf(kCurveSquare, 1, {.contrast = 100}, -100)[0], 32767);
}

// The level a component value of the given bits gets: the mean of the curve over the inputs the
// level stands for, scaled to the levels, clamped.
int ReferenceLevel(const TransferCurve& curve, int bits, int value) {
  const int levels = 1 << bits;
  const int width = 256 / levels;
  long long sum = 0;
  for (int j = 0; j < width; ++j) sum += curve[static_cast<std::size_t>(width * value + j)];
  return static_cast<int>(std::clamp<long long>(sum / width / width, 0, levels - 1));
}

// The parameters are the image type and the bits per component.
class BrightEngine : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(BrightEngine, EveryComponentGoesThroughTheLevelTable) {
  const auto [type, bits] = GetParam();
  const TransferCurve curve = CurveOf(kCurveSine, 3, {.brightness = 20, .contrast = 30});
  // A width of 37 leaves rows that end inside a byte at low depths: at one bit, three bits of the
  // fifth byte are padding.
  const int width = 37, height = 5;
  // The capture makes a copy under the same name because a structured binding cannot be captured
  // directly before C++20.
  PDFImage image = MakeImage(type, bits, width, height,
                             [bits = bits](int x, int y, int g) { return Noise(x, y, g, bits); });
  ASSERT_EQ(BrightFilterPDF(image, curve), 0);
  EXPECT_EQ(image.type, type);
  // Only the product is fixed, so the filter may divide the bits among planes differently from the
  // input.
  EXPECT_EQ(image.bits * image.planes, bits * Groups(image));
  for (int g = 0; g < Groups(image); ++g)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(PixelOf(image, x, y, g), ReferenceLevel(curve, bits, Noise(x, y, g, bits)))
            << "group " << g << " at " << x << "," << y;
  ClosePDF(image);
}

// Range leaves out its upper end, so depths 1 to 8 run for both types, 16 cases in all.
INSTANTIATE_TEST_SUITE_P(EveryDepth, BrightEngine,
                         ::testing::Combine(::testing::Values(kImageGray, kImageRGB),
                                            ::testing::Range(1, 9)));

TEST(BrightEngineLevels, InvertOnFourBitsMapsEachLevelToItsMirror) {
  PDFImage image = MakeImage(kImageGray, 4, 16, 1, [](int x, int, int) { return x; });
  ASSERT_EQ(BrightFilterPDF(image, CurveOf(kCurveIdentity, 4, {.invert = 1})), 0);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(PixelOf(image, x, 0, 0), 15 - x);
  ClosePDF(image);
}

// Brightness 100 sums more than 32767 over the 128 inputs of a level of a 1-bit image.
TEST(BrightEngineLevels, SumsOfSteepCurvesDoNotOverflowOnFewBits) {
  PDFImage image = MakeImage(kImageGray, 1, 9, 2, [](int x, int, int) { return x % 2; });
  // Level 0 sums the entries 255 to 382, which is 40768. In sixteen bits that would become -24768
  // and clamp to 0, whereas the true result of 2 clamps to 1.
  ASSERT_EQ(BrightFilterPDF(image, CurveOf(kCurveIdentity, 4, {.brightness = 100})), 0);
  for (int value : GroupValues(image, 0)) EXPECT_EQ(value, 1);
  ClosePDF(image);
}

TEST(BrightEngineLevels, EntriesBeyondSixteenBitsClampByTheirSign) {
  // The two pixels look up the two ends of the curve, whose entries have opposite signs.
  PDFImage image = MakeImage(kImageGray, 8, 2, 1, [](int x, int, int) { return x == 0 ? 0 : 255; });
  ASSERT_EQ(BrightFilterPDF(image, CurveOf(kCurveIdentity, 4, {.contrast = 100}, -100)), 0);
  EXPECT_EQ(PixelOf(image, 0, 0, 0), 0);
  EXPECT_EQ(PixelOf(image, 1, 0, 0), 255);
  ClosePDF(image);
}

TEST(BrightEngineLevels, TheIdentityCurveHasNothingToDo) {
  PDFImage image = MakeImage(kImageGray, 8, 3, 2, [](int x, int, int) { return x; });
  const std::string name = image.name;
  EXPECT_EQ(BrightFilterPDF(image, TransferCurveOf(FilterSettings{})), 2013);
  EXPECT_EQ(image.name, name);
  EXPECT_TRUE(PathExists(name));
  ClosePDF(image);
}

TEST(BrightEngineLevels, APaletteImageChangesOnlyItsPalette) {
  PDFImage image = MakeImage(kImagePalette, 2, 5, 3, [](int x, int y, int) { return (x + y) % 4; },
                             {{0, 10, 20}, {100, 110, 120}, {200, 210, 220}, {250, 251, 255}});
  const std::string oldName = image.name;
  ASSERT_EQ(BrightFilterPDF(image, CurveOf(kCurveIdentity, 4, {.brightness = 10})), 0);
  // Brightness 10 adds 25.5, rounded up.
  const std::vector<Rgb> expected = {{26, 36, 46}, {126, 136, 146}, {226, 236, 246}, {255, 255, 255}};
  EXPECT_EQ(PaletteOf(image), expected);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelOf(image, x, y, 0), (x + y) % 4);
  EXPECT_NE(image.name, oldName);
  EXPECT_FALSE(PathExists(oldName));
  EXPECT_EQ(image.isTemporary, 1);
  ClosePDF(image);
}

}  // namespace
