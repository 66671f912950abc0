// An image far larger than the memory figure goes through the buffer file, and every step gives
// the same bytes as with all lines in memory.
#include <gtest/gtest.h>

#include <cstring>

#include "image/pdf_image.h"
#include "platform/kernel/global_memory.h"
#include "tests/image/image_test_support.h"

namespace {

const Header kLarge{.width = 300,
                    .height = 200,
                    .bits = 1,
                    .planes = 24,
                    .type = kImageRGB,
                    .compression = kCompressRunLength};

// Lines with long runs and noise, so that the coded blocks differ in length.
Bytes LargeLine(const PDFImage& image, int y) {
  Bytes line = PatternLine(image, y);
  const int planeBytes = PDFRowBytes(image);
  for (int row = 0; row < 24; row += 3)
    std::memset(line.data() + row * planeBytes, row * 9 + y % 7, static_cast<std::size_t>(y % 38));
  return line;
}

ResultCode Brighten(PDFImage& image) {
  for (int y = image.firstLine; y <= image.lastLine; ++y)
    image.linePointers[y - image.firstLine][y % 38] ^= 0x5A;
  return 0;
}

// Fills, updates, saves and loads again; returns the saved file.
Bytes RoundTrip(const std::string& name, int lines, bool& usedBufferFile) {
  PDFImage image;
  MakeFilledImage(image, kLarge, TestPath(name), lines, LargeLine);
  usedBufferFile = image.usesBufferFile != 0;
  EXPECT_EQ(UpdatePDF(image, Brighten), 0);
  EXPECT_EQ(SavePDF(image), 0);
  const std::vector<Bytes> written = BrowseLines(image);
  ClosePDF(image);

  PDFImage loaded;
  EXPECT_EQ(OpenPDF(loaded, TestPath(name)), 0);
  EXPECT_EQ(LoadPDF(loaded, lines), 0);
  EXPECT_EQ(loaded.usesBufferFile != 0, usedBufferFile);
  EXPECT_EQ(BrowseLines(loaded), written);
  ClosePDF(loaded);
  return ReadFileBytes(TestPath(name));
}

TEST(LargeImage, TheBufferFileGivesTheSameBytesAsMemory) {
  bool buffered = true;
  const Bytes whole = RoundTrip("memory.pdf", 200, buffered);
  EXPECT_FALSE(buffered);

  // The whole image is 200 lines of 960 bytes; the memory figure leaves room for a few lines
  // besides what loading reserves.
  PDFImage probe;
  SetHeader(probe, kLarge);
  const DWORD reserve = 2 * static_cast<DWORD>(PDFFileLineBytes(probe) + 8192);
  SetMemoryPoolSize(MemoryPoolSize() - GetFreeSpace(0) + reserve +
                    6 * static_cast<DWORD>(PDFLineBytes(probe) + 22));
  const Bytes windowed = RoundTrip("window.pdf", 200, buffered);
  EXPECT_TRUE(buffered);
  EXPECT_EQ(windowed, whole);
  EXPECT_TRUE(TemporaryFiles().empty());
}

}  // namespace
