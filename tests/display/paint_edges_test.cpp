// PDFToScreen at its edges: what it refuses, what draws nothing, the band heights of shrinking
// zooms, the palette while it draws, and what a failure leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/options.h"
#include "display/pdf_display.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/kernel/global_memory.h"
#include "tests/display/display_test_support.h"

namespace {

constexpr ImageKind kGray8{"Gray8", kImageGray, 8};
constexpr ImageKind kPalette4{"Palette4", kImagePalette, 4};
constexpr ImageKind kRgb24{"Rgb24", kImageRGB, 24};

// DisplayTechnique and KeepDIB of the band path, the cached DIB and the cached device bitmap.
struct Cache {
  const char* name;
  int technique;
  int keepDIB;
};
constexpr Cache kCaches[] = {{"bands", 0, 1}, {"cached DIB", 1, 1}, {"cached DDB", 3, 0}};

std::uint32_t Value(int x, int y) { return Noise(x, y, 8); }

// Skips ScreenModel, so it is right only on the true colour display that SetUp chooses.
std::uint32_t TrueColorPixel(const TestImage& test, int x, int y) {
  return RgbPixelFromColor(test.Color(x, y));
}

// Pool size less free space is what is in use now, so the new pool leaves exactly the given number
// of bytes free. With a pool of 1000, 600 free and 15 wanted, the size becomes 415.
void LeaveFreeMemory(DWORD bytes) { SetMemoryPoolSize(MemoryPoolSize() - GetFreeSpace(0) + bytes); }

class PaintEdges : public ::testing::Test {
 protected:
  void SetUp() override { UseDisplay(false); }
  // The options are shared by the whole program, so each test sets them before it builds or paints
  // an image.
  static void UseCache(const Cache& cache) {
    ProgramOptions().DisplayTechnique = cache.technique;
    ProgramOptions().KeepDIB = cache.keepDIB;
  }
};

// Each call has one thing wrong and is otherwise a valid paint, so a result of 0 can only come
// from that one. The final comparison shows that none of them touched the surface.
TEST_F(PaintEdges, RefusesWithoutADCOrACompleteImage) {
  TestImage test(kGray8, 16, 10, 10, Value);
  Screen target(20, 20);
  EXPECT_EQ(PDFToScreen(nullptr, test.image(), 0, 0, 0, 0, 16, 10, 1), 0);
  EXPECT_EQ(PDFToScreen(target.dc(), test.image(), -1, 0, 0, 0, 16, 10, 1), 0);
  EXPECT_EQ(PDFToScreen(target.dc(), test.image(), 0, -1, 0, 0, 16, 10, 1), 0);
  // The state is changed in a copy, so the TestImage closes its image with the state it really
  // has.
  PDFImage created = test.image();
  created.state = kPDFOpened;
  EXPECT_EQ(PDFToScreen(target.dc(), created, 0, 0, 0, 0, 16, 10, 1), 0);
  EXPECT_TRUE(PaintMatches(target.surface(), ExpectedPaint{}, [](int, int) { return 0u; }));
}

// Unlike the refused calls, these return 1: having nothing to draw counts as success, whichever
// cache the paint would use.
TEST_F(PaintEdges, DrawsNothingOutsideTheImageOrAtZoomZero) {
  struct Call {
    const char* what;
    int sourceX, sourceY, width, height, zoom;
  } calls[] = {
      {"beyond the right edge", 16, 0, 8, 8, 1},
      {"below the bottom", 0, 10, 8, 8, 4},
      {"no width", 2, 2, 0, 5, -2},
      {"zoom 0", 0, 0, 16, 10, 0},
  };
  for (const Cache& cache : kCaches) {
    SCOPED_TRACE(cache.name);
    UseCache(cache);
    TestImage test(kGray8, 16, 10, 10, Value);
    ASSERT_EQ(CreatePDFBitmap(test.image()), 1);
    for (const Call& call : calls) {
      SCOPED_TRACE(call.what);
      Screen target(40, 40);
      EXPECT_EQ(PDFToScreen(target.dc(), test.image(), call.sourceX, call.sourceY, 1, 1, call.width,
                            call.height, call.zoom),
                1);
      EXPECT_TRUE(PaintMatches(target.surface(), ExpectedPaint{}, [](int, int) { return 0u; }));
    }
  }
}

// 100 lines with a buffer of 32 at zoom -3: bands of 30 lines give 10 screen rows each, and the
// last 10 lines give 3.
TEST_F(PaintEdges, ShrinkingBandsHoldWholeGroupsOfRows) {
  UseCache(kCaches[0]);
  TestImage test(kGray8, 16, 100, 32, Value);
  ASSERT_EQ(ExpectedBandRows(test.image(), -3), 30);
  Screen target(8, 40);
  ASSERT_EQ(PDFToScreen(target.dc(), test.image(), 0, 0, 0, 0, 16, 100, -3), 1);
  // Each band stretches on its own, so band b supplies rows 30b, 30b + 3 and so on up to 30b + 27.
  std::vector<int> rows;
  for (int band = 0; band < 3; ++band)
    for (int j = 0; j < 10; ++j) rows.push_back(30 * band + 3 * j);
  rows.insert(rows.end(), {90, 93, 96});
  EXPECT_TRUE(PaintMatches(target.surface(), ExpectedPaint{0, 0, StretchAxis(0, 16, 5), rows},
                           [&](int x, int y) { return TrueColorPixel(test, x, y); }));
}

// A 24-bit row of 1400 pixels takes 4200 bytes: 32 KB hold 7 of them, less than one group of 8.
TEST_F(PaintEdges, WideImagesShrinkOneGroupOfRowsAtATime) {
  UseCache(kCaches[0]);
  TestImage test(kRgb24, 1400, 20, 20, [](int x, int y) { return Noise(x, y, 24); });
  ASSERT_EQ(ExpectedBandRows(test.image(), -8), 8);
  Screen target(180, 4);
  ASSERT_EQ(PDFToScreen(target.dc(), test.image(), 0, 0, 0, 0, 1400, 20, -8), 1);
  // The 20 lines split into bands of 8, 8 and 4. The last is too short for a screen row at zoom
  // -8, so only rows 0 and 8 are drawn. The 1400 columns shrink to 175, and the spare room in the
  // target must stay background.
  EXPECT_TRUE(PaintMatches(target.surface(), ExpectedPaint{0, 0, StretchAxis(0, 1400, 175), {0, 8}},
                           [&](int x, int y) { return TrueColorPixel(test, x, y); }));
}

TEST_F(PaintEdges, RealisesTheImagePaletteOnlyWhileDrawing) {
  for (bool paletteDevice : {true, false}) {
    SCOPED_TRACE(paletteDevice ? "256 colours" : "true colour");
    UseDisplay(paletteDevice);
    for (const Cache& cache : kCaches) {
      SCOPED_TRACE(cache.name);
      UseCache(cache);
      TestImage test(kPalette4, 16, 10, 4, [](int x, int y) { return Noise(x, y, 4); });
      ASSERT_EQ(CreatePDFBitmap(test.image()), 1);
      UseDisplay(paletteDevice);  // a fresh system palette: only the paint realises
      Screen target(20, 20);
      // Compared again after the paint to show that the DC gets back the palette it had selected.
      const LogicalPalette* before = target.dc()->palette;
      ASSERT_EQ(PDFToScreen(target.dc(), test.image(), 0, 0, 0, 0, 16, 10, 1), 1);
      EXPECT_EQ(target.dc()->palette, before);
      const std::vector<COLORREF>& colors = TestPalette(4);
      // No colour of TestPalette is static, so on a fresh system palette the 16 colours take the
      // free entries 10 to 25 in order. On true colour none of them may be there.
      for (int k = 0; k < 16; ++k) {
        const bool held = DisplaySystemPalette().InUse(10 + k) &&
                          DisplaySystemPalette().Color(10 + k) == colors[static_cast<std::size_t>(k)];
        EXPECT_EQ(held, paletteDevice) << "system entry " << 10 + k;
      }
    }
  }
}

TEST_F(PaintEdges, TheBandPathReleasesEverythingWhenItFails) {
  UseCache(kCaches[0]);
  // The sizes stop the paint at successive steps. A row takes 16 bytes, so 15 are one too few. 512
  // bytes hold rows but not the 40-byte header with 256 colours of 4 bytes, 1064 in all. 100 bytes
  // beyond that are too few for a band of 8 rows, which takes 128.
  struct Failure {
    const char* what;
    std::function<void(TestImage&)> cause;
  } failures[] = {
      {"no room for a row", [](TestImage&) { LeaveFreeMemory(15); }},
      {"no room for the information block", [](TestImage&) { LeaveFreeMemory(16 * 32); }},
      {"no room for the band", [](TestImage&) { LeaveFreeMemory(40 + 1024 + 100); }},
      {"an unreadable line",
       [](TestImage& test) { std::filesystem::resize_file(test.image().bufferFileName, 0); }},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    TestImage test(kGray8, 16, 40, 8, Value);
    // Comes after the image is complete, since making it needs memory and its file, and before the
    // free space is noted, since it may resize the pool. The image has 40 lines but a buffer of 8,
    // so painting has to read the file that the last case empties.
    failure.cause(test);
    Screen target(20, 50);
    const LogicalPalette* palette = target.dc()->palette;
    const DWORD free = GetFreeSpace(0);
    EXPECT_EQ(PDFToScreen(target.dc(), test.image(), 0, 0, 0, 0, 16, 40, 1), 0);
    EXPECT_EQ(GetFreeSpace(0), free);
    EXPECT_EQ(target.dc()->palette, palette);
    EXPECT_EQ(test.image().linePointers, nullptr) << "the lines stayed locked";
    EXPECT_TRUE(PaintMatches(target.surface(), ExpectedPaint{}, [](int, int) { return 0u; }));
    // Gives back 16 MB of free space, so that the next image can be made and later tests do not
    // start with a starved pool.
    LeaveFreeMemory(1 << 24);
  }
}

}  // namespace
