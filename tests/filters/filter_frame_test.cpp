/*
 * Checks what the filters have in common around their pixel work: which images they accept, how a
 * run ends, and how it uses memory, temporary files and the message pump. The tests make an image,
 * run a real filter on it and compare the result code, the image's fields and the folder of
 * temporary files with what they were before. The progress slot, the message pump, the options and
 * the memory pool size are shared program state that a test sets before its run.
 */
#include "filters/filter_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/options.h"
#include "base/pump_messages.h"
#include "filters/colour_depth.h"
#include "filters/gray_filter.h"
#include "filters/halftone_filter.h"
#include "filters/matrix_filter.h"
#include "filters/rgb_gray_substitution.h"
#include "platform/kernel/global_memory.h"
#include "tests/filters/filter_images.h"
#include "tests/support/test_files.h"

namespace {

// Listing the folder before and after a run shows whether a partial output was left behind.
std::vector<std::string> TemporaryFiles() { return FolderEntries(TestRoot() + "/tmp"); }

TEST(BitReplication, FillsTheByteWithTheValuesPattern) {
  // The bits are repeated from the top until the byte is full: 5 in 3 bits is 101, giving 10110110
  // = 182.
  struct Case {
    int value, bits, expanded;
  } cases[] = {{1, 1, 255}, {0, 1, 0},       {5, 3, 182},  {10, 4, 170},  {3, 2, 255},
               {1, 2, 85},  {0x15, 5, 0xAD}, {33, 6, 134}, {100, 7, 201}, {77, 8, 77}};
  for (const Case& c : cases)
    EXPECT_EQ(ExpandBits(c.value, c.bits), c.expanded) << c.value << " of " << c.bits;
}

TEST(FilterRun, CancellingDeletesThePartialOutputAndLeavesTheInput) {
  PDFImage image = MakeImage(kImageGray, 8, 10, 12, [](int x, int y, int) { return x + 10 * y; });
  const PDFImage before = image;
  const std::vector<std::string> files = TemporaryFiles();
  SetCancelLine(7);
  SetFilterProgressProc(CancelAtLine);
  EXPECT_EQ(DitherPDF(image, kBayer), 2012);
  // The slot is cleared so that later runs are not cancelled by this callback.
  SetFilterProgressProc(nullptr);
  EXPECT_EQ(TemporaryFiles(), files);
  EXPECT_EQ(image.name, before.name);
  // A finished dither would leave a single plane, so 8 planes show that the input was kept.
  EXPECT_EQ(image.planes, 8);
  EXPECT_EQ(image.state, kPDFComplete);
  EXPECT_EQ(PixelOf(image, 9, 11, 0), 119);
  ClosePDF(image);
}

TEST(FilterRun, NothingToDoChangesNothing) {
  PDFImage image = MakeImage(kImageRGB, 4, 5, 3, [](int x, int, int g) { return x + g; });
  const std::vector<std::string> files = TemporaryFiles();
  EXPECT_EQ(ColorDepthPDF(image, 4), 2013);
  EXPECT_EQ(TemporaryFiles(), files);
  EXPECT_EQ(image.planes, 12);
  ClosePDF(image);
}

TEST(FilterRun, ASuccessfulRunReplacesTheTemporaryInput) {
  PDFImage image = MakeImage(kImageGray, 8, 6, 4, [](int x, int, int) { return 40 * x; });
  const std::string input = image.name;
  ASSERT_EQ(DitherPDF(image, kNearMinimumError), 0);
  EXPECT_FALSE(PathExists(input));
  EXPECT_TRUE(PathExists(image.name));
  EXPECT_EQ(image.isTemporary, 1);
  EXPECT_EQ(TemporaryFiles().size(), 1u);
  ClosePDF(image);
}

TEST(FilterRun, APaletteOnlyEndingLeavesAUserFileOnDisk) {
  PDFImage image =
      MakeImage(kImagePalette, 1, 4, 2, [](int x, int, int) { return x % 2; }, {{10, 20, 30}, {40, 50, 60}});
  // The file holds plain text instead of an image, so overwriting or deleting it would show in the
  // comparison below.
  WriteFileText(TestPath("USER.PDF"), "the user's file");
  ASSERT_EQ(RenamePDF(image, TestPath("USER.PDF")), 0);
  ASSERT_EQ(GrayFilterPDF(image, 100, 100, 100), 0);
  EXPECT_EQ(ReadFileText(TestPath("USER.PDF")), "the user's file");
  EXPECT_EQ(image.isTemporary, 1);
  EXPECT_NE(image.name, TestPath("USER.PDF"));
  for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelOf(image, x, 1, 0), x % 2);
  ClosePDF(image);
}

int g_pumps = 0;
int CountPump() {
  ++g_pumps;
  return 0;
}

TEST(FilterRun, MessagesAreDispatchedEveryMultitaskFilterLines) {
  for (int interval : {1, 10}) {
    ProgramOptions().MultitaskFilter = interval;
    g_pumps = 0;
    SetMessagePump(CountPump);
    PDFImage image = MakeImage(kImageGray, 8, 4, 25, [](int x, int, int) { return x; });
    // A refused filter must dispatch nothing: this call counts towards g_pumps too, yet the total
    // expected is that of the dither alone, 25 for interval 1 and 25 / 10 = 2 for interval 10.
    ASSERT_EQ(Pal2RGBGrayPDF(image, true, 8), 2042);
    ASSERT_EQ(DitherPDF(image, kBayer), 0);
    EXPECT_EQ(g_pumps, 25 / interval) << interval;
    SetMessagePump(nullptr);
    ClosePDF(image);
  }
}

// The free memory left after the image: room for the work lines and a few lines of the output,
// which takes half of what is free after a reserve of 16384 bytes.
void LeaveRoomFor(int lines, LONG lineBytes, DWORD workBytes) {
  // The new size builds on what is allocated at this moment, so the image has to exist before the
  // call.
  const DWORD allocated = MemoryPoolSize() - GetFreeSpace(0);
  SetMemoryPoolSize(allocated + workBytes + 16384 +
                    2 * static_cast<DWORD>(lines) * static_cast<DWORD>(lineBytes + 22));
}

TEST(FilterRun, ImagesLargerThanTheBufferRunThroughBufferFiles) {
  const int width = 40, height = 23;
  const PixelValue value = [](int x, int y, int) { return Noise(x, y, 0, 8); };
  SetMemoryPoolSize(static_cast<DWORD>(16384 + 4 * (PlaneBytes(width) * 8 + 22) + 600));
  PDFImage image = MakeImage(kImageGray, 8, width, height, value);
  ASSERT_EQ(image.usesBufferFile, 1);
  // The matrix filter's work: six lines of the width and its padding, rounded to 8.
  LeaveRoomFor(5, PlaneBytes(width) * 8, 6 * 64);
  // As the sum below spells out, this preset weighs the centre 2 and its eight neighbours 1, and
  // divides by 10.
  MatrixRecord soft = MatrixPresets()[1];
  ASSERT_EQ(MatrixFilterPDF(image, soft), 0);
  EXPECT_EQ(image.usesBufferFile, 1);
  EXPECT_LT(image.bufferLines, height / 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Neighbours outside the image add nothing while the divisor stays 10, so edges darken: a
      // corner in a constant 100 gives 2 x 100 + 3 x 100 = 500, and (500 + 5) / 10 = 50. The 5
      // rounds to the nearest value.
      int sum = 0;
      for (int r = -1; r <= 1; ++r)
        for (int c = -1; c <= 1; ++c)
          if (x + c >= 0 && x + c < width && y + r >= 0 && y + r < height)
            sum += (r == 0 && c == 0 ? 2 : 1) * value(x + c, y + r, 0);
      ASSERT_EQ(PixelOf(image, x, y, 0), (sum + 5) / 10) << x << "," << y;
    }
  ClosePDF(image);
}

TEST(FilterRun, TooLittleMemoryForTheOutputLeavesTheInput) {
  PDFImage image = MakeImage(kImageGray, 8, 40, 6, [](int x, int, int) { return x; });
  const std::vector<std::string> files = TemporaryFiles();
  SetMemoryPoolSize(MemoryPoolSize() - GetFreeSpace(0) + 16384 + 100);
  EXPECT_EQ(DitherPDF(image, kBayer), 2008);
  EXPECT_EQ(TemporaryFiles(), files);
  EXPECT_EQ(PixelOf(image, 39, 5, 0), 39);
  ClosePDF(image);
}

TEST(AcceptImage, TheImageTypesEachFilterTakes) {
  struct Case {
    FilterKind kind;
    ResultCode rgb, gray, palette;
  } cases[] = {
      {FilterKind::kPalette, 0, 0, 2045},          {FilterKind::kPal2RGBGray, 2042, 2042, 0},
      {FilterKind::kColourDepth, 0, 0, 0},         {FilterKind::kGray, 0, 2043, 0},
      {FilterKind::kColourSeparation, 0, 2043, 0}, {FilterKind::kMatrix, 0, 0, 2045},
      {FilterKind::kHalftone, 2041, 0, 2041},      {FilterKind::kBright, 0, 0, 0},
  };
  // No file or memory stands behind these images; AcceptImage has to decide from type, bits and
  // planes. Depth may lie in either field, as 4 bits in one plane or 1 bit in 8 planes.
  PDFImage rgb, gray, palette;
  rgb.type = kImageRGB, rgb.bits = 8, rgb.planes = 3;
  gray.type = kImageGray, gray.bits = 4, gray.planes = 1;
  palette.type = kImagePalette, palette.bits = 1, palette.planes = 8;
  for (const Case& c : cases) {
    EXPECT_EQ(AcceptImage(c.kind, rgb), c.rgb);
    EXPECT_EQ(AcceptImage(c.kind, gray), c.gray);
    EXPECT_EQ(AcceptImage(c.kind, palette), c.palette);
  }
  // The brightness filter takes all three types, so 2010 here answers the 16 bits per pixel.
  PDFImage wideGray;
  wideGray.type = kImageGray, wideGray.bits = 8, wideGray.planes = 2;
  EXPECT_EQ(AcceptImage(FilterKind::kBright, wideGray), 2010);
}

}  // namespace
