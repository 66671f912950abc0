/*
 * Checks the conversion of gray and RGB images to palette images against plain versions of its
 * three ways to choose colours. A pixel is reduced to a code of its top bits, the codes are
 * counted, entries are chosen from the counts and sorted, and each pixel becomes the index of its
 * nearest entry. The expected result has to be computed before the conversion, which replaces the
 * image. Other tests cover palettes large enough to hold every code, the announced phases,
 * cancelling and refused arguments. Hooks and progress procedures are global, so the tests that
 * set them also reset them.
 */
#include "filters/palette_substitution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "filters/filter_frame.h"
#include "filters/palette_computation.h"
#include "image/line_packing.h"
#include "resources/filters_ids.h"
#include "tests/filters/filter_images.h"
#include "tests/support/test_files.h"

namespace {

using Counts = std::vector<std::int64_t>;

// Colour codes and entry numbers are ints, as in the program; the plain algorithms below index
// their tables with them through this.
template <class Table>
auto& At(Table& table, int index) {
  // Table is deduced as const for a const table, so the same helper reads constant vectors and
  // writes to the others.
  return table[static_cast<std::size_t>(index)];
}

// The program's Shell sort, written out: exchanges while the earlier record compares greater.
template <class Greater>
void ShellSort(std::vector<int>& items, Greater greater) {
  // The gap sequence n / 2, n / 4 down to 1 is part of the expected result. Shell sort is not
  // stable, so equal items end in an order that std::sort or other gaps would not reproduce.
  const int n = static_cast<int>(items.size());
  for (int gap = n / 2; gap > 0; gap /= 2)
    for (int i = gap; i < n; ++i)
      for (int j = i - gap; j >= 0 && greater(At(items, j), At(items, j + gap)); j -= gap)
        std::swap(At(items, j), At(items, j + gap));
}

std::vector<int> PlainFrequency(const ColourCodes& codes, Counts counts, int k) {
  std::vector<int> order(static_cast<std::size_t>(codes.Count()));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Sorts by rising count, so the entries are then read from the end of the list, most frequent
  // first. k must not exceed the number of codes, or the index would run below 0.
  ShellSort(order, [&](int a, int b) { return At(counts, a) > At(counts, b); });
  std::vector<int> entries;
  for (std::size_t i = 0; i < static_cast<std::size_t>(k); ++i)
    entries.push_back(order[order.size() - 1 - i]);
  return entries;
}

std::vector<int> PlainColourGroups(const ColourCodes& codes, Counts counts, int k) {
  // Percentages of its count that a code keeps, by its scaled distance from the colour just
  // chosen. Near colours lose most, so the next choice tends to fall elsewhere; codes beyond index
  // 9 keep their full count.
  const int factors[10] = {0, 10, 33, 50, 60, 70, 80, 90, 95, 99};
  std::vector<int> entries;
  for (int i = 0; i < k; ++i) {
    // The strict comparison below leaves ties to the lowest code. Once all counts are 0 the choice
    // stays at code 0, which can then be entered several times.
    int chosen = 0;
    for (int c = 1; c < codes.Count(); ++c)
      if (At(counts, c) > At(counts, chosen)) chosen = c;
    entries.push_back(chosen);
    // A chosen code must not win again while others still have counts.
    At(counts, chosen) = 0;
    for (int c = 0; c < codes.Count(); ++c) {
      // Scales the distance to that of 8-bit codes: with 4 bits a distance of 1 gives index 2 and
      // keeps 33 percent. The doubled terms round to the nearest number, so a count of 7 becomes
      // (7 * 33 * 2 + 100) / 200 = 2, and a count of 1 at 10 percent drops to 0.
      const int index = codes.Distance(c, chosen) * 8 / codes.bits;
      if (At(counts, c) != 0 && index <= 9) At(counts, c) = (At(counts, c) * factors[index] * 2 + 100) / 200;
    }
  }
  return entries;
}

// Every candidate tried against every code that occurs, with the nearest entry of each code kept.
std::vector<int> PlainMinimumError(const ColourCodes& codes, Counts counts, int k) {
  std::vector<int> entries;
  // Holds positions in entries, not codes; -1 means that no entry has been chosen yet.
  std::vector<int> nearest(static_cast<std::size_t>(codes.Count()), -1);
  for (int i = 0; i < k; ++i) {
    // Rebuilt in each round because the chosen code's count is set to 0 and it then no longer adds
    // to the error.
    std::vector<int> occurring;
    for (int c = 0; c < codes.Count(); ++c)
      if (At(counts, c) != 0) occurring.push_back(c);
    int chosen = 0;
    // The comparison with least is strict, so the lowest of several equally good codes wins. When
    // no code is left to count, every error is 0 and code 0 is taken.
    std::int64_t least = INT64_MAX;
    for (int j = 0; j < codes.Count(); ++j) {
      std::int64_t error = 0;
      for (int c : occurring) {
        // A code costs the distance to the candidate or to its nearest earlier entry, whichever is
        // smaller, times its count. The sum is the total error of the palette with the candidate
        // added.
        int d = codes.Distance(c, j);
        if (At(nearest, c) >= 0) d = std::min(d, codes.Distance(c, At(entries, At(nearest, c))));
        error += At(counts, c) * d;
      }
      if (error < least) least = error, chosen = j;
    }
    entries.push_back(chosen);
    At(counts, chosen) = 0;
    // Updates codes that do not occur as well. A new entry has to be strictly nearer to replace an
    // earlier one.
    for (int c = 0; c < codes.Count(); ++c)
      if (At(nearest, c) < 0 || codes.Distance(c, chosen) < codes.Distance(c, At(entries, At(nearest, c))))
        At(nearest, c) = i;
  }
  return entries;
}

std::vector<int> PlainChoice(int algorithm, const ColourCodes& codes, const Counts& counts, int k) {
  if (algorithm == kFrequency) return PlainFrequency(codes, counts, k);
  if (algorithm == kColourGroups) return PlainColourGroups(codes, counts, k);
  return PlainMinimumError(codes, counts, k);
}

int CodeOf(PDFImage& image, const ColourCodes& codes, int x, int y) {
  // Drops the low bits of each component. An 8-bit pixel of red 180, green 140, blue 100 becomes
  // 11, 8, 6 with 4-bit codes, packed as 11 << 8 | 8 << 4 | 6 = 2950. Group 2 is red and group 0
  // blue.
  const int drop = BitsPerGroup(image) - codes.bits;
  if (!codes.rgb) return PixelOf(image, x, y, 0) >> drop;
  return (PixelOf(image, x, y, 2) >> drop) << (2 * codes.bits) |
         (PixelOf(image, x, y, 1) >> drop) << codes.bits | PixelOf(image, x, y, 0) >> drop;
}

struct Expected {
  std::vector<Rgb> palette;
  std::vector<int> indices;  // every position of the plane rows, row by row
};

// The whole computation on the image's codes: counted over the full plane rows, chosen, sorted,
// each code mapped to its first equal or nearest entry.
Expected PlainSubstitution(PDFImage& image, const ColourCodes& codes, int paletteBits, int algorithm) {
  // Positions past the image width up to the end of the plane row take part in the counts, so they
  // can influence which colours are chosen.
  const int rowPixels = PlaneBytes(image.width) * 8;
  Counts counts(static_cast<std::size_t>(codes.Count()), 0);
  std::vector<int> pixelCodes;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < rowPixels; ++x) pixelCodes.push_back(CodeOf(image, codes, x, y));
  for (int c : pixelCodes) ++At(counts, c);
  std::vector<int> entries = PlainChoice(algorithm, codes, counts, 1 << paletteBits);
  // The palette is in rising order of code, not in the order of choice. Indices may be assigned
  // only after this sort.
  std::sort(entries.begin(), entries.end());
  Expected expected;
  for (int e : entries)
    expected.palette.push_back({ExpandBits(codes.Red(e), codes.bits), ExpandBits(codes.Green(e), codes.bits),
                                ExpandBits(codes.Blue(e), codes.bits)});
  for (int c : pixelCodes) {
    // Among equal or equally near entries the strict comparison keeps the first, which settles the
    // index when the palette holds a code twice.
    int best = 0;
    for (int i = 1; i < static_cast<int>(entries.size()); ++i)
      if (codes.Distance(c, At(entries, i)) < codes.Distance(c, At(entries, best))) best = i;
    expected.indices.push_back(best);
  }
  return expected;
}

// A photo-like image: smooth ramps with a little noise, so that codes repeat unevenly.
PixelValue PhotoLike(int bits) {
  return [bits](int x, int y, int g) {
    // The clamp matters at small depths: with 1 bit the ramp truncates to 0, and a noise value of
    // 0 would give -1.
    const int max = (1 << bits) - 1;
    const double wave = 0.5 + 0.4 * std::sin(0.3 * x + 0.7 * g) * std::cos(0.4 * y - g);
    return std::clamp(static_cast<int>(wave * max) + Noise(x, y, g, 2) - 1, 0, max);
  };
}

// Type and bits per component of the image, the code bits asked for, the palette depth (1 <<
// paletteBits entries) and the algorithm number.
struct Computed {
  int type, bits, possible, paletteBits, algorithm;
};

class ComputedPalette : public ::testing::TestWithParam<Computed> {};

TEST_P(ComputedPalette, PaletteAndIndicesAsThePlainAlgorithmMakesThem) {
  const Computed c = GetParam();
  const int width = 37, height = 5;
  PDFImage image = MakeImage(c.type, c.bits, width, height, PhotoLike(c.bits));
  const bool rgb = c.type == kImageRGB;
  // RGB codes are limited to 4 bits per component, that is 4096 codes, and codes never have more
  // bits than the image. An RGB image of 6 bits with 2 asked for gives 64 codes.
  const ColourCodes codes{rgb, rgb ? std::min({c.possible, c.bits, 4}) : std::min(c.possible, c.bits)};
  const Expected expected = PlainSubstitution(image, codes, c.paletteBits, c.algorithm);
  ASSERT_EQ(PaletteSubstPDF(image, c.possible, c.paletteBits, c.algorithm), 0);
  ASSERT_EQ(image.type, kImagePalette);
  ASSERT_EQ(image.bits * image.planes, c.paletteBits);
  EXPECT_EQ(PaletteOf(image), expected.palette);
  // Compares whole plane rows, including the positions past the width that were counted.
  const int rowPixels = PlaneBytes(width) * 8;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < rowPixels; ++x)
      ASSERT_EQ(PixelOf(image, x, y, 0), expected.indices[static_cast<std::size_t>(y * rowPixels + x)])
          << x << "," << y;
  ClosePDF(image);
}

// Every case has more codes than palette entries, so colours really have to be chosen: 512 codes
// for 32 entries with RGB 3, 3, 5, or 4 for 2 with gray 2, 2, 1.
INSTANTIATE_TEST_SUITE_P(Algorithms, ComputedPalette,
                         ::testing::Values(Computed{kImageRGB, 8, 8, 4, 1}, Computed{kImageRGB, 8, 8, 4, 2},
                                           Computed{kImageRGB, 8, 8, 4, 3}, Computed{kImageRGB, 8, 8, 5, 3},
                                           Computed{kImageRGB, 3, 3, 5, 1}, Computed{kImageRGB, 3, 3, 5, 2},
                                           Computed{kImageRGB, 3, 3, 5, 3}, Computed{kImageRGB, 2, 2, 3, 3},
                                           Computed{kImageRGB, 6, 2, 2, 2}, Computed{kImageRGB, 1, 1, 2, 3},
                                           Computed{kImageGray, 8, 8, 3, 1}, Computed{kImageGray, 8, 8, 3, 2},
                                           Computed{kImageGray, 8, 8, 7, 3}, Computed{kImageGray, 5, 4, 2, 3},
                                           Computed{kImageGray, 2, 2, 1, 2}));

TEST(PaletteComputation, LargeCountsDoNotOverflowTheSums) {
  const ColourCodes codes{true, 3};
  std::vector<LONG> counts(512, 0);
  // Fills 171 codes with counts just under 1,000,000,000. Each fits in 32 bits, but their sum and
  // a count times a percentage do not. The term 977 * k makes the counts differ, so no ties arise.
  for (int k = 0; k < 512; k += 3) At(counts, k) = 1'000'000'000 - 977 * k;
  for (int algorithm : {kColourGroups, kMinimumError}) {
    // The choice may alter its counts, so each algorithm gets a fresh copy and the reference works
    // from the untouched ones.
    std::vector<LONG> changed = counts;
    std::vector<int> entries(16);
    ASSERT_TRUE(ChoosePaletteCodes(algorithm, codes, changed, entries));
    EXPECT_EQ(entries, PlainChoice(algorithm, codes, Counts(counts.begin(), counts.end()), 16)) << algorithm;
  }
}

TEST(PaletteComputation, FrequencyBreaksTiesAsTheShellSortLeavesThem) {
  const ColourCodes codes{false, 4};
  // Six codes have count 3, three have 2 and four have 1. Ten entries take the first nine and one
  // of the four, so the tie order decides the last entry as well as the sequence.
  const std::vector<LONG> counts = {3, 1, 3, 0, 3, 1, 2, 3, 0, 0, 3, 1, 2, 2, 3, 1};
  std::vector<LONG> copy = counts;
  std::vector<int> entries(10);
  ASSERT_TRUE(ChoosePaletteCodes(kFrequency, codes, copy, entries));
  EXPECT_EQ(entries, PlainFrequency(codes, Counts(counts.begin(), counts.end()), 10));
}

TEST(PaletteComputation, ColourGroupsOnOneColourTakesItFirstThenCodeZero) {
  // The components are 100, 140 and 180, and 32 pixels fill exactly four bytes of a plane, so no
  // second colour comes in from a partly used byte.
  PDFImage image = MakeImage(kImageRGB, 8, 32, 2, [](int, int, int g) { return 40 * g + 100; });
  ASSERT_EQ(PaletteSubstPDF(image, 8, 2, kColourGroups), 0);
  const std::vector<Rgb> palette = PaletteOf(image);
  // The colour's code is red 11, green 8, blue 6 of 4 bits; the three further entries are code 0,
  // which sorts first.
  const std::vector<Rgb> expected = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {187, 136, 102}};
  EXPECT_EQ(palette, expected);
  for (int value : GroupValues(image, 0)) EXPECT_EQ(value, 3);
  ClosePDF(image);
}

TEST(PaletteComputation, FrequencyWithFewerCodesThanEntriesTakesUnusedCodes) {
  PDFImage image = MakeImage(kImageGray, 8, 32, 1, [](int x, int, int) { return x < 16 ? 0 : 255; });
  ASSERT_EQ(PaletteSubstPDF(image, 8, 2, kFrequency), 0);
  const std::vector<Rgb> palette = PaletteOf(image);
  // The two middle entries are unused codes whose choice depends on the sort, so the test looks at
  // the ends alone: 0 and 255 are the only codes with counts and sort first and last.
  ASSERT_EQ(palette.size(), 4u);
  EXPECT_EQ(palette.front(), (Rgb{0, 0, 0}));
  EXPECT_EQ(palette.back(), (Rgb{255, 255, 255}));
  ClosePDF(image);
}

TEST(DirectPalette, AGrayImageOfAsManyLevelsAsThePaletteIsConvertedInPlace) {
  PDFImage image = MakeImage(kImageGray, 4, 11, 2, [](int x, int y, int) { return (x + y) % 16; });
  const std::string oldName = image.name;
  ASSERT_EQ(PaletteSubstPDF(image, 4, 4, kMinimumError), 0);
  EXPECT_EQ(image.type, kImagePalette);
  EXPECT_EQ(image.bits * image.planes, 4);
  const std::vector<Rgb> palette = PaletteOf(image);
  ASSERT_EQ(palette.size(), 16u);
  // Sixteen codes fit sixteen entries, so no choice is needed: each level v becomes entry v with
  // the colour 17 * v, up to 255, and the pixels keep their values.
  for (int v = 0; v < 16; ++v) EXPECT_EQ(At(palette, v), (Rgb{17 * v, 17 * v, 17 * v}));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 11; ++x) EXPECT_EQ(PixelOf(image, x, y, 0), (x + y) % 16);
  // The result lies in a file of a new name, and the old file must be gone.
  EXPECT_NE(image.name, oldName);
  EXPECT_FALSE(PathExists(oldName));
  ClosePDF(image);
}

TEST(DirectPalette, AnRGBImageOfTwoBitsPerColourIndexesItsOwnCube) {
  PDFImage image = MakeImage(kImageRGB, 2, 5, 1, [](int x, int, int g) { return (x + g) % 4; });
  ASSERT_EQ(PaletteSubstPDF(image, 2, 6, kFrequency), 0);
  const std::vector<Rgb> palette = PaletteOf(image);
  ASSERT_EQ(palette.size(), 64u);
  // The index is red << 4 | green << 2 | blue, here 57, and a 2-bit level is stretched by 85.
  EXPECT_EQ(palette[(3 << 4) | (2 << 2) | 1], (Rgb{255, 170, 85}));
  for (int x = 0; x < 5; ++x)
    EXPECT_EQ(PixelOf(image, x, 0, 0), ((x + 2) % 4) << 4 | ((x + 1) % 4) << 2 | x % 4);
  ClosePDF(image);
}

TEST(LinearPalette, TheTopBitsOfEachComponentAreTheIndex) {
  PDFImage gray = MakeImage(kImageGray, 8, 40, 2, [](int x, int y, int) { return 6 * x + y; });
  ASSERT_EQ(PaletteSubstPDF(gray, 4, 8, kFrequency), 0);
  const std::vector<Rgb> palette = PaletteOf(gray);
  ASSERT_EQ(palette.size(), 256u);
  EXPECT_EQ(palette[10], (Rgb{170, 170, 170}));
  // Four index bits reach entries 0 to 15 only; the rest of the 256 are filled with white.
  for (int k = 16; k < 256; ++k) ASSERT_EQ(At(palette, k), (Rgb{255, 255, 255})) << k;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 40; ++x) EXPECT_EQ(PixelOf(gray, x, y, 0), (6 * x + y) >> 4);
  ClosePDF(gray);

  const auto component = [](int x, int g) { return (28 * x + g * 50) % 256; };
  PDFImage rgb = MakeImage(kImageRGB, 8, 9, 1, [&](int x, int, int g) { return component(x, g); });
  ASSERT_EQ(PaletteSubstPDF(rgb, 1, 3, kFrequency), 0);
  for (int x = 0; x < 9; ++x) {
    // One bit per component remains. At x = 1 the values are red 128, green 78, blue 28, which
    // gives the index 4.
    const int r = component(x, 2) >> 7, g = component(x, 1) >> 7, b = component(x, 0) >> 7;
    EXPECT_EQ(PixelOf(rgb, x, 0, 0), r << 2 | g << 1 | b) << x;
  }
  EXPECT_EQ(PaletteOf(rgb)[5], (Rgb{255, 0, 255}));
  ClosePDF(rgb);
}

std::vector<UINT> g_phases;
void RecordPhase(UINT text) { g_phases.push_back(text); }

TEST(PalettePhases, EachPhaseAnnouncesItsText) {
  SetPalettePhaseHook(RecordPhase);
  PDFImage image = MakeImage(kImageGray, 8, 8, 3, [](int x, int y, int) { return 30 * x + y; });
  ASSERT_EQ(PaletteSubstPDF(image, 8, 2, kMinimumError), 0);
  // Each phase has to report once, in this order. The hook receives nothing but the text number,
  // so the list it fills is global.
  EXPECT_EQ(g_phases, (std::vector<UINT>{kCountingText, kComputingText, kReplacingText}));
  SetPalettePhaseHook(nullptr);
  ClosePDF(image);
}

// Lines 0..2 are counted, entries 0..3 computed, lines 0..2 replaced: progress call 1, 4 and 8
// fall into the three phases.
int g_progressCalls = 0;
int g_cancelAtCall = 0;
// Returns 0, which cancels, at the chosen call and 1 at the others. The counter has to be reset
// before each run.
int CancelAtCall(int, int) { return ++g_progressCalls == g_cancelAtCall ? 0 : 1; }

TEST(PalettePhases, CancellingInAnyPhaseLeavesTheInput) {
  for (int call : {1, 4, 8}) {
    PDFImage image = MakeImage(kImageGray, 8, 8, 3, [](int x, int y, int) { return 30 * x + y; });
    // Keeps the name of the input file, to show that a cancelled run neither renames the image nor
    // puts a partial result in its place.
    const PDFImage before = image;
    g_progressCalls = 0;
    g_cancelAtCall = call;
    SetFilterProgressProc(CancelAtCall);
    EXPECT_EQ(PaletteSubstPDF(image, 8, 2, kColourGroups), 2012) << call;
    SetFilterProgressProc(nullptr);
    EXPECT_EQ(image.name, before.name);
    EXPECT_EQ(image.type, kImageGray);
    EXPECT_TRUE(PathExists(image.name));
    // The input is still readable: 30 * 7 + 2 = 212.
    EXPECT_EQ(PixelOf(image, 7, 2, 0), 212);
    ClosePDF(image);
  }
}

TEST(PaletteSubstitutionChecks, RefusesWhatTheDialogNeverGives) {
  PDFImage image = MakeImage(kImageRGB, 8, 4, 1, [](int x, int, int) { return x; });
  // Bit numbers out of range and an unknown algorithm have different codes. The one image serves
  // all three calls, as a refusal leaves it open.
  EXPECT_EQ(PaletteSubstPDF(image, 0, 8, 1), 2044);
  EXPECT_EQ(PaletteSubstPDF(image, 8, 9, 1), 2044);
  EXPECT_EQ(PaletteSubstPDF(image, 8, 8, 4), 2013);
  ClosePDF(image);
  PDFImage indexed =
      MakeImage(kImagePalette, 1, 4, 1, [](int x, int, int) { return x % 2; }, {{0, 0, 0}, {1, 1, 1}});
  EXPECT_EQ(PaletteSubstPDF(indexed, 8, 8, 1), 2045);
  ClosePDF(indexed);
}

}  // namespace
