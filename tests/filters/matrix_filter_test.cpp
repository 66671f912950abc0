/*
 * Checks the 3 x 3 matrix filter pixel by pixel against a slow convolution written out here. Test
 * images come from a function of position and colour group; the filter leaves its result in the
 * same image, and the function then feeds the reference with the original values. Further tests
 * hold results worked out by hand for borders, one-line images and boosts, and the codes returned
 * for refused input. The filter may write into the kernel it is given, so the tests hand it copies
 * of the presets.
 */
#include "filters/matrix_filter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/filters/filter_images.h"

namespace {

// The plain convolution: the kernel as written (coefficient 0 on the pixel above left), pixels
// outside the image 0, rounded by half the denominator, divided toward zero, boosted, clamped.
int ReferenceMatrix(const MatrixRecord& m, int bits, int width, int height, int x, int y, const PixelValue& p,
                    int g) {
  // The division truncates toward zero for negative sums too: with denominator 3 a sum of -5 gives
  // (-5 + 1) / 3 = -1. The boost is a percentage of the largest value, also truncated: 50 percent
  // adds 255 * 50 / 100 = 127 at 8 bits and nothing at 1 bit.
  const int max = (1 << bits) - 1;
  int sum = 0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const int px = x + c - 1, py = y + r - 1;
      if (px >= 0 && px < width && py >= 0 && py < height) sum += m.coefficients[3 * r + c] * p(px, py, g);
    }
  return std::clamp((sum + m.denominator / 2) / m.denominator + max * m.boost / 100, 0, max);
}

class MatrixEngine : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(MatrixEngine, EveryPresetAndAnOddKernelAsThePlainConvolutionMakesThem) {
  const auto [type, bits] = GetParam();
  std::vector<MatrixRecord> kernels(MatrixPresets().begin(), MatrixPresets().end());
  kernels.push_back({{13, -13, 5, -7, 2, 11, -1, 0, -13}, 3, 20});
  // Nine coefficients of -13 give the most negative sums tested. Inside a white 8-bit area the sum
  // is -117 * 255 = -29835, which becomes (-29835 + 127) / 255 = -116, and the full boost lifts it
  // to 139.
  kernels.push_back({{-13, -13, -13, -13, -13, -13, -13, -13, -13}, 255, 100});
  // A width of one whole block of the engine's 16 pixels and a part, and one of several blocks.
  for (const int width : {19, 70}) {
    const int height = 6;
    // A C++17 lambda cannot capture the structured binding bits by its name, hence the capture
    // with an initialiser.
    const PixelValue value = [bits = bits](int x, int y, int g) { return Noise(x, y, g, bits); };
    for (MatrixRecord kernel : kernels) {
      PDFImage image = MakeImage(type, bits, width, height, value);
      ASSERT_EQ(MatrixFilterPDF(image, kernel), 0);
      ASSERT_EQ(image.type, type);
      // Compares the total depth, so the filter stays free in how it splits that depth between
      // bits and planes.
      ASSERT_EQ(image.bits * image.planes, bits * Groups(image));
      for (int g = 0; g < Groups(image); ++g)
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x)
            ASSERT_EQ(PixelOf(image, x, y, g), ReferenceMatrix(kernel, bits, width, height, x, y, value, g))
                << "kernel with denominator " << kernel.denominator << ", group " << g << " at " << x << ","
                << y;
      ClosePDF(image);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDepth, MatrixEngine,
                         ::testing::Combine(::testing::Values(kImageGray, kImageRGB),
                                            ::testing::Range(1, 9)));

TEST(MatrixPresets, TheTwelveKernelsOfTheList) {
  const auto presets = MatrixPresets();
  // Index 3 is the left neighbour, so relief is the pixel minus the pixel to its left. A flat area
  // gives 0 and shows the boost alone.
  const int relief[9] = {0, 0, 0, -1, 1, 0, 0, 0, 0};
  const int outline[9] = {-1, 0, -1, 0, 4, 0, -1, 0, -1};
  EXPECT_TRUE(std::equal(relief, relief + 9, presets[4].coefficients));
  EXPECT_EQ(presets[4].boost, 50);
  EXPECT_TRUE(std::equal(outline, outline + 9, presets[11].coefficients));
  EXPECT_EQ(presets[1].denominator, 10);
  EXPECT_EQ(presets[3].denominator, 8);
}

// Border values of a uniform image, where the missing neighbours count as 0.
TEST(MatrixBorders, SofteningAndReliefOfAUniformImage) {
  struct Case {
    int preset;
    int value;
    int corner, edge, inside, leftEdge;
  } cases[] = {
      {1, 100, 50, 70, 100, 70},     // (500 + 5) / 10, (700 + 5) / 10, (1000 + 5) / 10
      {4, 100, 227, 127, 127, 227},  // column 0 lacks its left neighbour: 100 + 127
      {4, 200, 255, 127, 127, 255},
  };
  // Relief needs the row of the pixel alone, so the top edge gives 127 like the inside. In column
  // 0 a value of 200 gives 200 + 127 = 327, which is clamped to 255.
  for (const Case& c : cases) {
    MatrixRecord kernel = MatrixPresets()[static_cast<std::size_t>(c.preset)];
    PDFImage image = MakeImage(kImageGray, 8, 6, 5, [&](int, int, int) { return c.value; });
    ASSERT_EQ(MatrixFilterPDF(image, kernel), 0);
    EXPECT_EQ(PixelOf(image, 0, 0, 0), c.corner) << c.preset;
    EXPECT_EQ(PixelOf(image, 3, 0, 0), c.edge) << c.preset;
    EXPECT_EQ(PixelOf(image, 3, 2, 0), c.inside) << c.preset;
    EXPECT_EQ(PixelOf(image, 0, 2, 0), c.leftEdge) << c.preset;
    ClosePDF(image);
  }
}

TEST(MatrixCases, IdentityKeepsTheImageAndAFullBoostWhitensFourBits) {
  PDFImage image = MakeImage(kImageGray, 4, 9, 3, [](int x, int y, int) { return (x + 3 * y) % 16; });
  MatrixRecord identity = MatrixPresets()[0];
  ASSERT_EQ(MatrixFilterPDF(image, identity), 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(PixelOf(image, x, y, 0), (x + 3 * y) % 16);
  MatrixRecord boosted = identity;
  boosted.boost = 100;
  // Runs on the unchanged result of the first call. Even the pixel of value 0 must reach 15, since
  // the boost adds 15 * 100 / 100.
  ASSERT_EQ(MatrixFilterPDF(image, boosted), 0);
  for (int value : GroupValues(image, 0)) EXPECT_EQ(value, 15);
  ClosePDF(image);
}

TEST(MatrixCases, AOneLineImageHasNoNeighbourLines) {
  PDFImage image = MakeImage(kImageGray, 8, 4, 1, [](int, int, int) { return 90; });
  MatrixRecord soft = MatrixPresets()[2];
  ASSERT_EQ(MatrixFilterPDF(image, soft), 0);
  // Two pixels of the line lie under the kernel here and three at x = 1, giving 20 and 30. A
  // filter that repeated the line above and below would come out brighter.
  EXPECT_EQ(PixelOf(image, 0, 0, 0), (180 + 4) / 9);
  EXPECT_EQ(PixelOf(image, 1, 0, 0), (270 + 4) / 9);
  ClosePDF(image);
}

TEST(MatrixChecks, BadKernelsAreRefusedAndTheFirstBadCoefficientCleared) {
  struct Case {
    MatrixRecord kernel;
    int cleared;  // index set to 0, or -1
  } cases[] = {
      {{{0, 0, 0, 0, 1, 0, 0, 0, 0}, 1, 101}, -1}, {{{0, 0, 0, 0, 1, 0, 0, 0, 0}, 0, 0}, -1},
      {{{0, 0, 0, 0, 1, 0, 0, 0, 0}, -3, 0}, -1},  {{{0, 14, 0, 0, 1, -14, 0, 0, 0}, 1, 0}, 1},
      {{{0, 0, -20, 0, 1, 0, 0, 0, 0}, 1, 0}, 2},
  };
  for (Case c : cases) {
    PDFImage image = MakeImage(kImageGray, 8, 3, 2, [](int x, int, int) { return x; });
    // The filter changes the record in place, so the values to compare with are saved first.
    const MatrixRecord before = c.kernel;
    EXPECT_EQ(MatrixFilterPDF(image, c.kernel), 2040);
    // In the fourth case 14 at index 1 is cleared while -14 at index 5 stays. In the first three
    // cases the boost or the denominator is at fault and no coefficient may change.
    for (int k = 0; k < 9; ++k)
      EXPECT_EQ(c.kernel.coefficients[k], k == c.cleared ? 0 : before.coefficients[k]) << k;
    ClosePDF(image);
  }
  PDFImage indexed =
      MakeImage(kImagePalette, 1, 3, 1, [](int x, int, int) { return x % 2; }, {{0, 0, 0}, {9, 9, 9}});
  MatrixRecord identity = MatrixPresets()[0];
  // A valid kernel does not help here: palette images are refused with a code of their own.
  EXPECT_EQ(MatrixFilterPDF(indexed, identity), 2045);
  ClosePDF(indexed);
}

}  // namespace
