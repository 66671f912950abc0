#include "filters/colour_depth.h"

#include <gtest/gtest.h>

#include <string>

#include "filters/colour_reduction.h"
#include "filters/filter_frame.h"
#include "filters/rgb_gray_substitution.h"
#include "tests/filters/filter_images.h"
#include "tests/support/test_files.h"

namespace {

// Widening passes through eight bits: ExpandBits fills a byte with the repeated pattern, and its
// top bits are kept. The value 5 of 3 bits becomes 182, and 182 >> 3 gives 22 for 5 bits.
// Narrowing keeps the high bits without rounding: 13 of 4 bits becomes 3 of 2 bits.
int ReferenceDepth(int value, int from, int to) {
  if (to > from) return ExpandBits(value, from) >> (8 - to);
  return value >> (from - to);
}

class ColourDepthChange : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(ColourDepthChange, DropsLowBitsOrExpandsByReplication) {
  const auto [type, from, to] = GetParam();
  // A width of 17 leaves one pixel in a third byte of each plane row, which covers the partly used
  // last byte. The capture is written from = from because C++17 does not let a lambda capture a
  // structured binding by its plain name.
  PDFImage image =
      MakeImage(type, from, 17, 3, [from = from](int x, int y, int g) { return Noise(x, y, g, from); });
  const ResultCode r = ColorDepthPDF(image, to);
  // Equal depths are reported as 2013, not as a successful copy, so there is no converted image to
  // compare.
  if (from == to) {
    EXPECT_EQ(r, 2013);
    ClosePDF(image);
    return;
  }
  ASSERT_EQ(r, 0);
  ASSERT_EQ(image.type, type);
  // The result holds one bit per sample, and the depth shows up as planes: RGB at 5 bits per
  // component has 15 planes, gray at 5 bits has 5.
  ASSERT_EQ(image.bits, 1);
  ASSERT_EQ(image.planes, to * Groups(image));
  for (int g = 0; g < Groups(image); ++g)
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 17; ++x)
        ASSERT_EQ(PixelOf(image, x, y, g), ReferenceDepth(Noise(x, y, g, from), from, to));
  ClosePDF(image);
}

// Range excludes its upper end, so both depths run from 1 to 8, giving 2 * 8 * 8 = 128 cases.
INSTANTIATE_TEST_SUITE_P(EveryPair, ColourDepthChange,
                         ::testing::Combine(::testing::Values(kImageGray, kImageRGB), ::testing::Range(1, 9),
                                            ::testing::Range(1, 9)));

TEST(ColourDepth, FourBitGrayBackToEightReplicatesTheNibble) {
  PDFImage image = MakeImage(kImageGray, 4, 2, 1, [](int x, int, int) { return x == 0 ? 0xA : 0xF; });
  ASSERT_EQ(ColorDepthPDF(image, 8), 0);
  EXPECT_EQ(PixelOf(image, 0, 0, 0), 0xAA);
  EXPECT_EQ(PixelOf(image, 1, 0, 0), 0xFF);
  ClosePDF(image);
}

TEST(ColourDepth, APaletteImageMergesItsReducedColours) {
  // Reduced to one bit per component these five colours make three: black, red and white.
  const std::vector<Rgb> palette = {{0, 0, 0}, {200, 10, 0}, {255, 255, 255}, {130, 100, 20}, {10, 250, 250}};
  // MakeImage pads the five colours with black to the eight entries of a 3-bit index. The padding
  // merges with entry 0 and so does not enlarge the reduced palette.
  PDFImage image = MakeImage(
      kImagePalette, 3, 5, 2, [](int x, int, int) { return x; }, palette);
  ASSERT_EQ(ColorDepthPDF(image, 1), 0);
  EXPECT_EQ(image.type, kImagePalette);
  EXPECT_EQ(image.bits * image.planes, 2);
  // At one bit a component of 128 or more becomes 255 and a smaller one 0. Entry 3, {130, 100,
  // 20}, therefore becomes {255, 0, 0} and joins entry 1, while entry 4 becomes {0, 255, 255} and
  // moves down to index 3. Four colours remain, which need two bits.
  const std::vector<Rgb> expected = {{0, 0, 0}, {255, 0, 0}, {255, 255, 255}, {0, 255, 255}};
  EXPECT_EQ(PaletteOf(image), expected);
  const int indices[5] = {0, 1, 2, 1, 3};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelOf(image, x, 1, 0), indices[x]) << x;
  ClosePDF(image);
}

// No component reaches 128, so all four entries reduce to black. One colour would need no index
// bits at all, but the image keeps one, and the unused second entry is white.
TEST(ColourDepth, APaletteWhoseColoursAllMergeKeepsOneBit) {
  PDFImage image = MakeImage(kImagePalette, 2, 4, 1, [](int x, int, int) { return x; },
                             {{0, 0, 0}, {10, 20, 30}, {100, 50, 0}, {127, 127, 127}});
  ASSERT_EQ(ColorDepthPDF(image, 1), 0);
  EXPECT_EQ(image.bits * image.planes, 1);
  const std::vector<Rgb> expected = {{0, 0, 0}, {255, 255, 255}};
  EXPECT_EQ(PaletteOf(image), expected);
  for (int value : GroupValues(image, 0)) EXPECT_EQ(value, 0);
  ClosePDF(image);
}

TEST(ColourDepth, APaletteThatMergesNothingOnlyTakesItsReducedColours) {
  PDFImage image = MakeImage(kImagePalette, 1, 3, 1, [](int x, int, int) { return x % 2; },
                             {{10, 200, 90}, {250, 0, 130}});
  const std::string oldName = image.name;
  ASSERT_EQ(ColorDepthPDF(image, 1), 0);
  EXPECT_EQ(image.bits * image.planes, 1);
  const std::vector<Rgb> expected = {{0, 255, 0}, {255, 0, 255}};
  EXPECT_EQ(PaletteOf(image), expected);
  EXPECT_NE(image.name, oldName);
  EXPECT_FALSE(PathExists(oldName));
  for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelOf(image, x, 0, 0), x % 2);
  ClosePDF(image);
}

TEST(CompressPalette, MergesLaterEntriesIntoTheFirstAndFillsWithWhite) {
  struct Case {
    const char* what;
    std::vector<Rgb> entries;
    int bits;
    int size;
    std::vector<int> index;
    int distinct;
  } cases[] = {
      {"two of five equal",
       {{0, 0, 0}, {255, 0, 0}, {10, 10, 10}, {0, 0, 255}, {250, 10, 20}},
       1,
       4,
       {0, 1, 0, 2, 1},
       3},
      {"five distinct",
       {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}},
       1,
       8,
       {0, 1, 2, 3, 4},
       5},
      {"a later pair", {{1, 1, 1}, {2, 2, 2}, {255, 255, 255}, {254, 254, 254}}, 4, 2, {0, 0, 1, 1}, 2},
      {"all one", {{5, 5, 5}, {6, 6, 6}}, 1, 1, {0, 0}, 1},
  };
  for (const Case& c : cases) {
    BYTE input[8][3];
    for (std::size_t k = 0; k < c.entries.size(); ++k)
      for (std::size_t j = 0; j < 3; ++j) input[k][j] = static_cast<BYTE>(c.entries[k][j]);
    BYTE output[256][3];
    SHORT index[256];
    EXPECT_EQ(CompressPalette(static_cast<int>(c.entries.size()), input, c.bits, output, index), c.size)
        << c.what;
    for (std::size_t k = 0; k < c.index.size(); ++k)
      EXPECT_EQ(index[k], c.index[k]) << c.what << " entry " << k;
    for (int k = static_cast<int>(c.entries.size()); k < 256; ++k) ASSERT_EQ(index[k], k) << c.what;
    for (int k = c.distinct; k < 256; ++k)
      ASSERT_TRUE(output[k][0] == 255 && output[k][1] == 255 && output[k][2] == 255)
          << c.what << " entry " << k;
    // Each old entry's colour, reduced, is the colour of its new entry.
    for (std::size_t k = 0; k < c.entries.size(); ++k)
      for (std::size_t j = 0; j < 3; ++j)
        EXPECT_EQ(output[index[k]][j], ReduceComponent(c.entries[k][j], c.bits)) << c.what << " entry " << k;
  }
}

TEST(EffectivePaletteDepth, TheFewestBitsThatReproduceEveryEntry) {
  const BYTE oneBit[2][3] = {{0, 255, 0}, {255, 255, 255}};
  // 182 is 101 repeated to fill a byte, 36 is 001 and 73 is 010, so three bits restore each of
  // them. Two bits would turn 182 into 170. The value 1 in the next palette has only its lowest
  // bit set, which any depth below eight loses.
  const BYTE threeBits[2][3] = {{182, 0, 36}, {255, 73, 0}};
  const BYTE eightBits[2][3] = {{1, 0, 0}, {0, 0, 0}};
  EXPECT_EQ(EffectivePaletteDepth(oneBit, 2), 1);
  EXPECT_EQ(EffectivePaletteDepth(threeBits, 2), 3);
  EXPECT_EQ(EffectivePaletteDepth(eightBits, 2), 8);
}

TEST(ReducePDFColors, IdentityTablesAtTheSameDepth) {
  SHORT tables[3][256];
  for (auto& table : tables)
    for (int v = 0; v < 256; ++v) table[v] = static_cast<SHORT>(v);
  BYTE palette[256][3] = {{9, 8, 7}, {6, 5, 4}};
  PDFImage gray = MakeImage(kImageGray, 8, 3, 1, [](int x, int, int) { return x; });
  EXPECT_EQ(ReducePDFColors(gray, 8, palette, tables), 2013);
  ClosePDF(gray);
  PDFImage indexed =
      MakeImage(kImagePalette, 1, 3, 1, [](int x, int, int) { return x % 2; }, {{1, 2, 3}, {4, 5, 6}});
  // A palette image has work to do even with identity tables, because the new palette replaces its
  // entries; the gray image above has none and gets 2013.
  ASSERT_EQ(ReducePDFColors(indexed, 1, palette, tables), 0);
  EXPECT_EQ(PaletteOf(indexed), (std::vector<Rgb>{{9, 8, 7}, {6, 5, 4}}));
  ClosePDF(indexed);
}

TEST(ReducePDFColors, AGrayImageThroughATableOfSixteenthsHasFourBits) {
  SHORT tables[3][256];
  // Dividing by 16 maps 0 to 255 onto 0 to 15, which fits the four bits requested. The largest
  // pixel, 29 * 8 + 1 = 233, becomes 14.
  for (auto& table : tables)
    for (int v = 0; v < 256; ++v) table[v] = static_cast<SHORT>(v / 16);
  BYTE palette[256][3] = {};
  PDFImage image = MakeImage(kImageGray, 8, 9, 2, [](int x, int y, int) { return 29 * x + y; });
  ASSERT_EQ(ReducePDFColors(image, 4, palette, tables), 0);
  EXPECT_EQ(image.bits, 1);
  EXPECT_EQ(image.planes, 4);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(PixelOf(image, x, y, 0), (29 * x + y) / 16);
  ClosePDF(image);
}

class RGBGraySubstitution : public ::testing::TestWithParam<std::tuple<int, int, bool>> {};

TEST_P(RGBGraySubstitution, EachIndexTakesItsEntryAtTheTargetDepth) {
  const auto [indexBits, bits, toRGB] = GetParam();
  std::vector<Rgb> palette;
  for (int k = 0; k < (1 << indexBits); ++k)
    palette.push_back({Noise(k, 0, 2, 8), Noise(k, 0, 1, 8), Noise(k, 0, 0, 8)});
  PDFImage image = MakeImage(
      kImagePalette, indexBits, 23, 3,
      [indexBits = indexBits](int x, int y, int) { return Noise(x, y, 0, indexBits); }, palette);
  ASSERT_EQ(Pal2RGBGrayPDF(image, toRGB, bits), 0);
  ASSERT_EQ(image.type, toRGB ? kImageRGB : kImageGray);
  ASSERT_EQ(image.planes, toRGB ? 3 * bits : bits);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 23; ++x) {
      const Rgb& entry = palette[static_cast<std::size_t>(Noise(x, y, 0, indexBits))];
      if (toRGB) {
        for (int g = 0; g < 3; ++g)
          ASSERT_EQ(PixelOf(image, x, y, g), entry[static_cast<std::size_t>(2 - g)] >> (8 - bits))
              << x << "," << y;
      } else {
        ASSERT_EQ(PixelOf(image, x, y, 0),
                  (entry[0] * 30 + entry[1] * 59 + entry[2] * 11) / 100 >> (8 - bits));
      }
    }
  ClosePDF(image);
}

INSTANTIATE_TEST_SUITE_P(EveryDepth, RGBGraySubstitution,
                         ::testing::Combine(::testing::Values(1, 3, 8), ::testing::Range(1, 9),
                                            ::testing::Bool()));

// 255 * 30 / 100 is 76.5, cut to 76. At one bit 128 >> 7 is 1 and 127 >> 7 is 0, so the second
// colour sets its red group (2) and not its green group (1).
TEST(RGBGraySubstitutionCases, PureRedIsGray76AndOnlyPaletteImagesAreTaken) {
  PDFImage image =
      MakeImage(kImagePalette, 1, 2, 1, [](int x, int, int) { return x; }, {{255, 0, 0}, {128, 127, 0}});
  ASSERT_EQ(Pal2RGBGrayPDF(image, false, 8), 0);
  EXPECT_EQ(PixelOf(image, 0, 0, 0), 76);
  ClosePDF(image);
  PDFImage indexed =
      MakeImage(kImagePalette, 1, 2, 1, [](int x, int, int) { return x; }, {{255, 0, 0}, {128, 127, 0}});
  ASSERT_EQ(Pal2RGBGrayPDF(indexed, true, 1), 0);
  EXPECT_EQ(PixelOf(indexed, 1, 0, 2), 1);
  EXPECT_EQ(PixelOf(indexed, 1, 0, 1), 0);
  ClosePDF(indexed);
  PDFImage gray = MakeImage(kImageGray, 8, 2, 1, [](int x, int, int) { return x; });
  EXPECT_EQ(Pal2RGBGrayPDF(gray, true, 8), 2042);
  ClosePDF(gray);
}

}  // namespace
