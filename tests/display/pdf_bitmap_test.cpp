// Building the display cache: which parts DisplayTechnique and KeepDIB ask for on each display,
// what a second build keeps, and what a failure leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/options.h"
#include "display/dib_format.h"
#include "display/pdf_display.h"
#include "platform/kernel/global_memory.h"
#include "tests/display/display_test_support.h"

namespace {

// Builds display caches from small noise images and checks the handles left in the image, the
// steps traced and, in some tests, the free global memory. CreatePDFBitmap works through
// information block, palette, DIB and device bitmap in that order, and the options decide how far
// it goes and what it keeps. Options and display are shared program state, so they are set before
// the image is made and built. A trace capture starts just before the build it judges, so that
// earlier builds do not count.
constexpr ImageKind kGray1{"Gray1", kImageGray, 1};
constexpr ImageKind kPalette4{"Palette4", kImagePalette, 4};
constexpr ImageKind kGray8{"Gray8", kImageGray, 8};
constexpr ImageKind kRgb24{"Rgb24", kImageRGB, 24};

const std::vector<std::string> kInfoPaletteDIB = {"CreatePDFBitmap BitmapInfo...\n",
                                                  "CreatePDFBitmap Palette...\n", "CreatePDFBitmap DIB...\n"};
// Also expected when KeepDIB is 0: the DIB step is traced although no DIB is left in the image,
// because it is made on the way to the device bitmap.
const std::vector<std::string> kInfoPaletteDIBDDB = {"CreatePDFBitmap BitmapInfo...\n",
                                                     "CreatePDFBitmap Palette...\n",
                                                     "CreatePDFBitmap DIB...\n", "CreatePDFBitmap DDB...\n"};

void UseOptions(int technique, int keepDIB) {
  ProgramOptions().DisplayTechnique = technique;
  ProgramOptions().KeepDIB = keepDIB;
}

// Makes the free memory exactly `bytes`.
void LeaveFreeMemory(DWORD bytes) { SetMemoryPoolSize(MemoryPoolSize() - GetFreeSpace(0) + bytes); }

// Starts each test on the true-colour display. BuildsWhatTheOptionsAskFor stays outside this
// fixture because its cases choose their own display.
class ImageCache : public ::testing::Test {
 protected:
  void SetUp() override { UseDisplay(false); }
};

TEST(CreatePDFBitmap, BuildsWhatTheOptionsAskFor) {
  // The cases pin these rules: 1 gives a DIB only, whatever KeepDIB says; 2 adds a device bitmap
  // only for the 24-bit image on the palette display; 3, and also 7 and -1, give a device bitmap
  // on both displays. KeepDIB 0 drops the DIB only where a device bitmap replaces it, so technique
  // 2 with Gray8 still keeps its DIB.
  struct Case {
    int technique, keepDIB;
    bool paletteDevice;
    ImageKind kind;
    bool dib, ddb;
  } cases[] = {
      {1, 1, false, kRgb24, true, false},  {1, 0, true, kRgb24, true, false},
      {2, 1, false, kGray8, true, false},  {2, 1, false, kRgb24, true, false},
      {2, 1, true, kGray1, true, false},   {2, 1, true, kPalette4, true, false},
      {2, 1, true, kGray8, true, false},   {2, 1, true, kRgb24, true, true},
      {2, 0, true, kGray8, true, false},   {2, 0, true, kRgb24, false, true},
      {3, 1, false, kGray8, true, true},   {3, 0, false, kRgb24, false, true},
      {3, 0, true, kGray8, false, true},   {7, 1, false, kGray8, true, true},
      {-1, 0, false, kGray8, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("DisplayTechnique " + std::to_string(c.technique) + ", KeepDIB " +
                 std::to_string(c.keepDIB) + (c.paletteDevice ? ", 256 colours, " : ", true colour, ") +
                 c.kind.name);
    UseDisplay(c.paletteDevice);
    UseOptions(c.technique, c.keepDIB);
    TestImage test(c.kind, 13, 9, 4, [&c](int x, int y) { return Noise(x, y, c.kind.m); });
    const TraceCapture traces;
    EXPECT_EQ(CreatePDFBitmap(test.image()), 1);
    EXPECT_NE(test.image().bitmapInfo, nullptr);
    EXPECT_NE(test.image().logicalPalette, nullptr);
    EXPECT_EQ(test.image().dib != nullptr, c.dib);
    EXPECT_EQ(test.image().ddb != nullptr, c.ddb);
    // Filtered by prefix, because the image holds 4 of its 9 lines at a time and moving that
    // window prints traces of its own.
    EXPECT_EQ(traces.Texts("CreatePDFBitmap"), c.ddb ? kInfoPaletteDIBDDB : kInfoPaletteDIB);
  }
}

TEST_F(ImageCache, DisplayTechniqueZeroBuildsNothing) {
  UseOptions(0, 1);
  TestImage test(kGray8, 13, 9, 9, [](int x, int y) { return Noise(x, y, 8); });
  const TraceCapture traces;
  // The result is 1 although nothing was built, so success alone does not tell a caller that a
  // cache exists; the handles do.
  EXPECT_EQ(CreatePDFBitmap(test.image()), 1);
  EXPECT_EQ(test.image().bitmapInfo, nullptr);
  EXPECT_EQ(test.image().logicalPalette, nullptr);
  EXPECT_EQ(test.image().dib, nullptr);
  EXPECT_EQ(test.image().ddb, nullptr);
  EXPECT_TRUE(traces.Texts().empty());
}

TEST_F(ImageCache, TheDIBHoldsTheInformationBlockAndEveryLine) {
  UseOptions(1, 1);
  TestImage test(kGray8, 13, 9, 4, [](int x, int y) { return Noise(x, y, 8); });
  ASSERT_EQ(CreatePDFBitmap(test.image()), 1);
  const DIBFormat format = PDFDIBFormat(test.image());
  const auto* info = static_cast<const BYTE*>(GlobalLock(test.image().bitmapInfo));
  const auto* dib = static_cast<const BYTE*>(GlobalLock(test.image().dib));
  const DWORD infoBytes = DIBInfoBytes(format);
  EXPECT_EQ(std::memcmp(info, dib, infoBytes), 0);
  const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(info);
  EXPECT_EQ(header->biHeight, 9);
  EXPECT_EQ(header->biSizeImage, static_cast<DWORD>(format.rowBytes * 9));
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 13; ++x)
      EXPECT_EQ(dib[infoBytes + static_cast<DWORD>((8 - y) * format.rowBytes + x)], test.Value(x, y))
          << "pixel " << x << ", " << y;
  GlobalUnlock(test.image().dib);
  GlobalUnlock(test.image().bitmapInfo);
}

TEST_F(ImageCache, ASecondBuildKeepsWhatExists) {
  // With KeepDIB 0 the first build leaves no DIB, and the second must not take that for a missing
  // part and make it again.
  for (int keepDIB : {1, 0}) {
    SCOPED_TRACE("KeepDIB " + std::to_string(keepDIB));
    UseOptions(3, keepDIB);
    TestImage test(kRgb24, 13, 9, 9, [](int x, int y) { return Noise(x, y, 24); });
    ASSERT_EQ(CreatePDFBitmap(test.image()), 1);
    const PDFImage first = test.image();
    const TraceCapture traces;
    EXPECT_EQ(CreatePDFBitmap(test.image()), 1);
    EXPECT_EQ(test.image().bitmapInfo, first.bitmapInfo);
    EXPECT_EQ(test.image().logicalPalette, first.logicalPalette);
    EXPECT_EQ(test.image().dib, first.dib);
    EXPECT_EQ(test.image().ddb, first.ddb);
    EXPECT_TRUE(traces.Texts().empty());
  }
}

TEST_F(ImageCache, FreePDFDisplayLetsItBeBuiltAgain) {
  UseOptions(3, 1);
  TestImage test(kGray8, 13, 9, 9, [](int x, int y) { return Noise(x, y, 8); });
  // Taken after the image is made, so that its line buffer is not counted and only the cache makes
  // the difference.
  const DWORD before = GetFreeSpace(0);
  ASSERT_EQ(CreatePDFBitmap(test.image()), 1);
  EXPECT_LT(GetFreeSpace(0), before);
  FreePDFDisplay(test.image());
  EXPECT_EQ(GetFreeSpace(0), before);
  const TraceCapture traces;
  EXPECT_EQ(CreatePDFBitmap(test.image()), 1);
  EXPECT_NE(test.image().dib, nullptr);
  EXPECT_NE(test.image().ddb, nullptr);
  EXPECT_EQ(traces.Texts("CreatePDFBitmap"), kInfoPaletteDIBDDB);
}

TEST_F(ImageCache, NeedsACompleteImage) {
  UseOptions(1, 1);
  PDFImage image;
  image.width = 13;
  image.height = 9;
  image.bits = 8;
  image.planes = 1;
  image.type = kImageGray;
  ASSERT_EQ(CreatePDF(image, ""), 0);
  EXPECT_EQ(CreatePDFBitmap(image), 0);
  EXPECT_EQ(image.bitmapInfo, nullptr);
  ClosePDF(image);
}

TEST_F(ImageCache, OutOfMemoryKeepsThePartsBuilt) {
  UseOptions(1, 1);
  TestImage test(kGray8, 64, 40, 40, [](int x, int y) { return Noise(x, y, 8); });
  // A 40-byte header and 256 colours of 4 bytes: 1064 bytes.
  const DWORD infoBytes = 40 + 256 * 4;
  // Room for nothing: no part is made.
  LeaveFreeMemory(infoBytes - 1);
  EXPECT_EQ(CreatePDFBitmap(test.image()), 0);
  EXPECT_EQ(test.image().bitmapInfo, nullptr);
  // Room for the information block, not for the DIB.
  LeaveFreeMemory(infoBytes + 100);
  // 1164 bytes are free and the block takes 1064. The remaining 100 cannot hold even the 64 x 40 =
  // 2560 pixel bytes of the DIB.
  EXPECT_EQ(CreatePDFBitmap(test.image()), 0);
  ASSERT_NE(test.image().bitmapInfo, nullptr);
  ASSERT_NE(test.image().logicalPalette, nullptr);
  EXPECT_EQ(test.image().dib, nullptr);
  // With memory again, the rest is added to what was there.
  const HGLOBAL info = test.image().bitmapInfo;
  LeaveFreeMemory(1 << 20);
  EXPECT_EQ(CreatePDFBitmap(test.image()), 1);
  EXPECT_EQ(test.image().bitmapInfo, info);
  EXPECT_NE(test.image().dib, nullptr);
}

TEST_F(ImageCache, AnUnreadableLineGivesUpTheDIB) {
  UseOptions(1, 1);
  TestImage test(kGray8, 13, 9, 4, [](int x, int y) { return Noise(x, y, 8); });
  // Only 4 of the 9 lines fit in the buffer, so the build has to go back to the file, which is now
  // empty.
  std::filesystem::resize_file(test.image().bufferFileName, 0);
  const DWORD before = GetFreeSpace(0);
  EXPECT_EQ(CreatePDFBitmap(test.image()), 0);
  EXPECT_EQ(test.image().dib, nullptr);
  EXPECT_NE(test.image().bitmapInfo, nullptr);
  EXPECT_EQ(test.image().linePointers, nullptr) << "the lines stayed locked";
  EXPECT_EQ(GetFreeSpace(0), before - (40 + 256 * 4)) << "only the information block stays";
}

}  // namespace
