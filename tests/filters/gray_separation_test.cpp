/*
 * Checks the gray filter and the colour separation against plain integer formulas at component
 * depths of 1 to 8 bits. RGB images are made from Noise, filtered, and compared pixel by pixel
 * with values computed from the same Noise calls. Palette images must have only their entries
 * changed, and refused calls must return their code.
 */
#include <gtest/gtest.h>

#include <string>

#include "filters/colour_separation.h"
#include "filters/filter_frame.h"
#include "filters/gray_filter.h"
#include "tests/filters/filter_images.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kBlue = 0, kGreen = 1, kRed = 2;

struct Weights {
  int red, green, blue;
};

int Expand(int value, int bits) { return ExpandBits(value, bits); }

// The division drops the remainder, and weights that are all 0 give black instead of dividing by
// zero. Weights 30, 59, 11 on 200, 100, 50 give 12450 / 100 = 124.
int ReferenceGray(const Weights& w, int red, int green, int blue) {
  const int total = w.red + w.green + w.blue;
  return total == 0 ? 0 : (w.red * red + w.green * green + w.blue * blue) / total;
}

class GrayFilterDepth : public ::testing::TestWithParam<int> {};

TEST_P(GrayFilterDepth, EachPixelBecomesTheWeightedMeanOfItsExpandedComponents) {
  const int bits = GetParam();
  const Weights cases[] = {{100, 100, 100}, {30, 59, 11}, {100, 0, 0}, {0, 0, 100}, {0, 0, 0},
                           {1, 100, 7},     {97, 89, 83}, {1, 0, 0},   {3, 0, 4}};
  // A width of less than one vector of 16 pixels, and one of several and a part.
  for (const int width : {5, 53})
    for (const Weights& w : cases) {
      PDFImage image =
          MakeImage(kImageRGB, bits, width, 4, [bits](int x, int y, int g) { return Noise(x, y, g, bits); });
      ASSERT_EQ(GrayFilterPDF(image, w.red, w.green, w.blue), 0);
      ASSERT_EQ(image.type, kImageGray);
      // The result has 8 bits whatever the input depth, because components are expanded to a full
      // byte before they are weighted.
      ASSERT_EQ(image.bits * image.planes, 8);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < width; ++x) {
          const int expected =
              ReferenceGray(w, Expand(Noise(x, y, kRed, bits), bits), Expand(Noise(x, y, kGreen, bits), bits),
                            Expand(Noise(x, y, kBlue, bits), bits));
          ASSERT_EQ(PixelOf(image, x, y, 0), expected)
              << w.red << "/" << w.green << "/" << w.blue << " at " << x << "," << y;
        }
      ClosePDF(image);
    }
}

// Range leaves out its end, so the depths run from 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryDepth, GrayFilterDepth, ::testing::Range(1, 9));

TEST(GrayFilter, ThePaletteBecomesGrayAndThePixelsStay) {
  PDFImage image = MakeImage(kImagePalette, 2, 6, 2, [](int x, int, int) { return x % 4; },
                             {{255, 0, 0}, {0, 255, 0}, {10, 20, 31}, {200, 100, 50}});
  const std::string oldName = image.name;
  ASSERT_EQ(GrayFilterPDF(image, 100, 100, 100), 0);
  // Equal weights give the mean without its remainder: 10 + 20 + 31 = 61 becomes 20, and 200 + 100
  // + 50 = 350 becomes 116.
  const std::vector<Rgb> expected = {{85, 85, 85}, {85, 85, 85}, {20, 20, 20}, {116, 116, 116}};
  EXPECT_EQ(PaletteOf(image), expected);
  EXPECT_EQ(image.type, kImagePalette);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(PixelOf(image, x, 1, 0), x % 4);
  // Even a change of the palette alone gives the image a new file name.
  EXPECT_NE(image.name, oldName);
  ClosePDF(image);
}

// The weight entered as the red share weights the red component.
TEST(GrayFilter, TheRedWeightTakesTheRedComponent) {
  // The three components differ, so the result tells which one was taken: 200 shows that a palette
  // entry starts with red, while the pixel groups start with blue.
  PDFImage image =
      MakeImage(kImagePalette, 1, 2, 1, [](int x, int, int) { return x; }, {{200, 10, 30}, {0, 0, 0}});
  ASSERT_EQ(GrayFilterPDF(image, 100, 0, 0), 0);
  EXPECT_EQ(PaletteOf(image)[0], (Rgb{200, 200, 200}));
  ClosePDF(image);
}

TEST(GrayFilter, RefusesGrayImagesAndWeightsTheDialogNeverGives) {
  PDFImage gray = MakeImage(kImageGray, 8, 3, 1, [](int x, int, int) { return x; });
  EXPECT_EQ(GrayFilterPDF(gray, 100, 100, 100), 2043);
  ClosePDF(gray);
  PDFImage rgb = MakeImage(kImageRGB, 8, 3, 1, [](int x, int, int) { return x; });
  const std::string name = rgb.name;
  // One step beyond either end of 0 to 100 is refused, and the image keeps its name and type.
  EXPECT_EQ(GrayFilterPDF(rgb, 101, 0, 0), 2013);
  EXPECT_EQ(GrayFilterPDF(rgb, 50, -1, 0), 2013);
  EXPECT_EQ(rgb.name, name);
  EXPECT_EQ(rgb.type, kImageRGB);
  ClosePDF(rgb);
}

class ColourSeparationDepth : public ::testing::TestWithParam<int> {};

// Components are scaled as stored, without expansion to a byte, and the remainder is dropped: 5 in
// 3 bits at a share of 50 gives 250 / 100 = 2.
TEST_P(ColourSeparationDepth, EachComponentIsScaledByItsShareAtItsOwnDepth) {
  const int bits = GetParam();
  const Weights cases[] = {{100, 0, 0}, {50, 50, 50}, {0, 100, 33}, {99, 1, 100}};
  for (const Weights& share : cases) {
    PDFImage image =
        MakeImage(kImageRGB, bits, 19, 3, [bits](int x, int y, int g) { return Noise(x, y, g, bits); });
    ASSERT_EQ(ColorSepPDF(image, share.red, share.green, share.blue), 0);
    ASSERT_EQ(image.type, kImageRGB);
    ASSERT_EQ(image.bits * image.planes, 3 * bits);
    // Shares are given as red, green, blue but groups count from blue, so the order is turned
    // round here.
    const int shares[3] = {share.blue, share.green, share.red};
    for (int g = 0; g < 3; ++g)
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 19; ++x)
          ASSERT_EQ(PixelOf(image, x, y, g), Noise(x, y, g, bits) * shares[g] / 100) << "group " << g;
    ClosePDF(image);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDepth, ColourSeparationDepth, ::testing::Range(1, 9));

// The only nonzero value is 1, and 1 x 50 / 100 is 0.
TEST(ColourSeparation, OneBitComponentsAtHalfShareVanish) {
  PDFImage image = MakeImage(kImageRGB, 1, 8, 2, [](int, int, int) { return 1; });
  ASSERT_EQ(ColorSepPDF(image, 50, 50, 50), 0);
  for (int g = 0; g < 3; ++g)
    for (int value : GroupValues(image, g)) EXPECT_EQ(value, 0);
  ClosePDF(image);
}

TEST(ColourSeparation, APaletteImageChangesOnlyItsPalette) {
  PDFImage image = MakeImage(kImagePalette, 1, 4, 2, [](int x, int, int) { return x % 2; },
                             {{200, 100, 50}, {255, 255, 255}});
  const std::string oldName = image.name;
  ASSERT_EQ(ColorSepPDF(image, 100, 50, 0), 0);
  // Palette entries follow the same rule: 255 at a share of 50 is 127, and a share of 0 clears the
  // component.
  const std::vector<Rgb> expected = {{200, 50, 0}, {255, 127, 0}};
  EXPECT_EQ(PaletteOf(image), expected);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelOf(image, x, 0, 0), x % 2);
  EXPECT_NE(image.name, oldName);
  // The input was a temporary file, so the run removes it once the new one has taken its place.
  EXPECT_FALSE(PathExists(oldName));
  ClosePDF(image);
}

TEST(ColourSeparation, FullSharesHaveNothingToDoAndGrayImagesAreRefused) {
  PDFImage rgb = MakeImage(kImageRGB, 8, 3, 1, [](int x, int, int) { return x; });
  const std::string name = rgb.name;
  // Shares of 100 would return each value unchanged, so the call reports 2013 and makes no new
  // file.
  EXPECT_EQ(ColorSepPDF(rgb, 100, 100, 100), 2013);
  EXPECT_EQ(rgb.name, name);
  ClosePDF(rgb);
  PDFImage gray = MakeImage(kImageGray, 8, 3, 1, [](int x, int, int) { return x; });
  EXPECT_EQ(ColorSepPDF(gray, 50, 50, 50), 2043);
  ClosePDF(gray);
}

}  // namespace
