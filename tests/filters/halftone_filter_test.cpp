/*
 * Compares DitherPDF with simple reference versions of its algorithms, pixel by pixel, for 2 to 8
 * bits of gray. Algorithms below kNearMinimumError compare each value with a repeating 4 x 4
 * threshold table; those from it upwards carry the error of each pixel on to later ones. Further
 * tests fix the threshold tables, constant images and the refusals.
 */
#include "filters/halftone_filter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/filters/filter_images.h"

namespace {

TEST(ThresholdTable, TheBayerTableOfEightBits) {
  // The entries are the ranks 0 to 15 spread over 0 to 254 and rounded: rank 1 is 254 / 15 = 16.9,
  // so 17, and rank 15 is 254.
  const ThresholdTable expected = {
      {{254, 119, 220, 85}, {51, 186, 17, 152}, {203, 68, 237, 102}, {0, 135, 34, 169}}};
  EXPECT_EQ(MakeThresholdTable(kBayer, 8), expected);
}

TEST(ThresholdTable, RanksRunFromOneBelowTheBrightestDownToZero) {
  for (int algorithm = kBayer; algorithm <= kWhiteSpiral; ++algorithm)
    for (int bits = 2; bits <= 8; ++bits) {
      const ThresholdTable table = MakeThresholdTable(algorithm, bits);
      int highest = 0, lowest = 255;
      for (const auto& row : table)
        for (int t : row) highest = std::max(highest, t), lowest = std::min(lowest, t);
      // A pixel is light when its threshold lies strictly below its value. A top threshold one
      // under the maximum makes the brightest value light everywhere, and a lowest threshold of 0
      // keeps value 0 dark.
      EXPECT_EQ(highest, (1 << bits) - 2) << algorithm << " " << bits;
      EXPECT_EQ(lowest, 0) << algorithm << " " << bits;
    }
}

// The plain ordered dither: pixel x of line y is light when the threshold in row x mod 4, column
// y mod 4 lies below its value.
int ReferenceOrdered(const ThresholdTable& table, int x, int y, int value) {
  return table[static_cast<std::size_t>(x % 4)][static_cast<std::size_t>(y % 4)] < value ? 1 : 0;
}

// Values by line and pixel, addressed as the image is.
class Grid {
 public:
  // Cells start at 0. The index order is line, then pixel, the reverse of PixelOf, and bounds are
  // not checked.
  Grid(int height, int width)
      : height_(height), width_(width), cells_(static_cast<std::size_t>(height * width)) {}
  int height() const { return height_; }
  int width() const { return width_; }
  int& operator()(int y, int x) { return cells_[static_cast<std::size_t>(y * width_ + x)]; }
  int operator()(int y, int x) const { return cells_[static_cast<std::size_t>(y * width_ + x)]; }

 private:
  int height_, width_;
  std::vector<int> cells_;
};

// The plain error diffusion, with errors held in wide integers and weights in eighths.
Grid ReferenceDiffusion(const Grid& values, bool wide, int bits) {
  const int height = values.height(), width = values.width();
  const int max = (1 << bits) - 1, half = (max + 1) / 2;
  Grid error(height, width);
  Grid out(height, width);
  // Neighbours outside the image carry no error. The right edge needs its own test because the
  // wide variant looks at x + 1 in the line above.
  const auto e = [&](int y, int x) { return y < 0 || x < 0 || x >= width ? 0 : error(y, x); };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The value counts eight eighths, and the error weights of either variant also add up to 8:
      // 2 + 1 + 2 + 1 + 1 + 1 or 3 + 3 + 2.
      int sum = 8 * values(y, x);
      if (wide)
        sum +=
            2 * e(y, x - 1) + e(y, x - 2) + 2 * e(y - 1, x) + e(y - 1, x - 1) + e(y - 1, x + 1) + e(y - 2, x);
      else
        sum += 3 * e(y, x - 1) + 3 * e(y - 1, x) + 2 * e(y - 1, x - 1);
      // Integer division truncates towards zero, for negative sums too, and the filter has to
      // match that exactly.
      sum /= 8;
      out(y, x) = sum >= half ? 1 : 0;
      error(y, x) = sum >= half ? sum - max : sum;
      // Errors must fit a signed byte. At 8 bits a dark pixel leaves at most 127, and a light one
      // at least 128 - 255 = -127.
      EXPECT_GE(error(y, x), -128);
      EXPECT_LE(error(y, x), 127);
    }
  return out;
}

class Halftone : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Halftone, EveryPixelAsThePlainAlgorithmMakesIt) {
  const auto [algorithm, bits] = GetParam();
  const int width = 29, height = 9;
  Grid values(height, width);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) values(y, x) = Noise(x, y, 0, bits);
  PDFImage image =
      MakeImage(kImageGray, bits, width, height, [&](int x, int y, int) { return values(y, x); });
  ASSERT_EQ(DitherPDF(image, algorithm), 0);
  ASSERT_EQ(image.type, kImageGray);
  ASSERT_EQ(image.bits * image.planes, 1);
  ASSERT_EQ(image.width, width);
  // The choice relies on the numbering, with the error diffusions after the ordered dithers; the
  // unused reference stays empty.
  const Grid expected = algorithm >= kNearMinimumError
                            ? ReferenceDiffusion(values, algorithm == kWideMinimumError, bits)
                            : Grid(height, width);
  const ThresholdTable table =
      algorithm < kNearMinimumError ? MakeThresholdTable(algorithm, bits) : ThresholdTable{};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int want =
          algorithm >= kNearMinimumError ? expected(y, x) : ReferenceOrdered(table, x, y, values(y, x));
      ASSERT_EQ(PixelOf(image, x, y, 0), want) << x << "," << y;
    }
  ClosePDF(image);
}

// Six algorithms times seven depths. Depth 1 is left out because DitherPDF refuses it with 2013.
INSTANTIATE_TEST_SUITE_P(EveryAlgorithmAndDepth, Halftone,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::Range(2, 9)));

TEST(HalftoneCases, ConstantImagesOfTheOrderedDithers) {
  // The 8 x 8 image holds the 4 x 4 table four times, hence the factor 4 below. For 128, eight of
  // the sixteen Bayer thresholds lie lower (0 to 119), so half the pixels are light.
  struct Case {
    int value;
    int lightPerSixteen;
  } cases[] = {{255, 16}, {0, 0}, {128, 8}};
  for (int algorithm = kBayer; algorithm <= kWhiteSpiral; ++algorithm)
    for (const Case& c : cases) {
      PDFImage image = MakeImage(kImageGray, 8, 8, 8, [&](int, int, int) { return c.value; });
      ASSERT_EQ(DitherPDF(image, algorithm), 0);
      int light = 0;
      for (int value : GroupValues(image, 0)) light += value;
      EXPECT_EQ(light, 4 * c.lightPerSixteen) << algorithm << " value " << c.value;
      ClosePDF(image);
    }
}

TEST(HalftoneCases, NearMinimumErrorStartsLightOnHalfGray) {
  PDFImage image = MakeImage(kImageGray, 8, 3, 1, [](int, int, int) { return 128; });
  ASSERT_EQ(DitherPDF(image, kNearMinimumError), 0);
  // 128 is light and leaves -127; the next sum, 8 x 128 - 3 x 127, is 80 after the division: dark.
  EXPECT_EQ(PixelOf(image, 0, 0, 0), 1);
  EXPECT_EQ(PixelOf(image, 1, 0, 0), 0);
  ClosePDF(image);
}

TEST(HalftoneCases, RefusesWhatItCannotHalftone) {
  PDFImage oneBit = MakeImage(kImageGray, 1, 3, 1, [](int x, int, int) { return x % 2; });
  EXPECT_EQ(DitherPDF(oneBit, kBayer), 2013);
  ClosePDF(oneBit);
  PDFImage gray = MakeImage(kImageGray, 8, 3, 1, [](int x, int, int) { return x; });
  // The algorithms are numbered 0 to 5, so these two calls sit just outside either end.
  EXPECT_EQ(DitherPDF(gray, 6), 2013);
  EXPECT_EQ(DitherPDF(gray, -1), 2013);
  ClosePDF(gray);
  PDFImage rgb = MakeImage(kImageRGB, 8, 3, 1, [](int x, int, int) { return x; });
  EXPECT_EQ(DitherPDF(rgb, kBayer), 2041);
  ClosePDF(rgb);
}

}  // namespace
