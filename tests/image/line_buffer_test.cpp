// The line buffer, its sizing by the memory figure, its locks, and the buffer file with the
// window that moves over it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "image/pdf_image.h"
#include "platform/kernel/global_memory.h"
#include "tests/image/image_test_support.h"

namespace {

// A free-memory figure of exactly `free` bytes.
void SetFree(DWORD free) { SetMemoryPoolSize(MemoryPoolSize() - GetFreeSpace(0) + free); }

// Each row sets the free memory and one or two limits, then compares the line count. A line costs
// 86 bytes here, 64 of pixels and 22 of bookkeeping, and a limit of 0 means no limit. Divisions
// round down: 8685 free bytes give 100 lines, and a quarter of 86 * 99 gives 24, not 25. A reserve
// larger than the free memory must give 0 instead of wrapping around in unsigned arithmetic.
TEST(LineBuffer, PDFMemAvailSizesByTheFreeMemory) {
  PDFImage image;
  SetHeader(image,
            {.width = 64, .height = 500, .bits = 1, .planes = 8});  // 64-byte lines, 86 with bookkeeping
  struct Case {
    const char* what;
    DWORD free;
    int compression, maxLines, percent;
    LONG maxBytes, reserve;
    int lines;
  } cases[] = {
      {"free / cost", 86 * 100 + 85, 0, 0, 0, 0, 0, 100},
      {"less the reserve", 86 * 100, 0, 0, 0, 0, 860, 90},
      {"a share", 86 * 100, 0, 0, 50, 0, 0, 50},
      {"a quarter", 86 * 99, 0, 0, 25, 0, 0, 24},
      {"at most maxLines", 86 * 100, 0, 40, 0, 0, 0, 40},
      {"at most maxBytes", 86 * 100, 0, 0, 0, 86 * 10, 0, 10},
      {"maxBytes above the free memory", 86 * 100, 0, 0, 0, 86 * 1000, 0, 100},
      {"the LZW tables' share", 86 * 100 + 65234, 2, 0, 0, 0, 0, 100},
      {"a reserve above the free memory", 1000, 0, 0, 0, 0, 5000, 0},
      {"never above 32767", 0x7FFF0000, 0, 0, 100, 0, 0, 32767},
  };
  for (const Case& c : cases) {
    SetFree(c.free);
    image.compression = c.compression;
    EXPECT_EQ(PDFMemAvail(image, c.maxLines, c.percent, c.maxBytes, c.reserve), c.lines) << c.what;
  }
  // The reported figure is what remains after the reserve: 123456 - 456 = 123000. The last case
  // left compression at 0, so nothing else is taken off.
  SetFree(123456);
  TraceCapture traces;
  PDFMemAvail(image, 0, 0, 0, 456);
  EXPECT_EQ(traces.Texts(), std::vector<std::string>{"PDFMemAvail: Free Space is 123000 bytes.\n"});
}

TEST(LineBuffer, AtLeastThreeLinesOrTheWholeImage) {
  PDFImage image;
  SetHeader(image, {.width = 64, .height = 500, .bits = 1, .planes = 8});
  // One byte short of three lines: 257 bytes where 258 are needed. The refusal must leave the
  // buffer empty and the free memory as it was.
  SetFree(86 * 3 - 1);
  EXPECT_EQ(AllocPDFBuffer(image, 0, 0, 0, 0), 8);  // two lines would fit
  EXPECT_EQ(image.bufferLines, 0);
  EXPECT_EQ(GetFreeSpace(0), 86u * 3 - 1);
  SetFree(86 * 3);
  ASSERT_EQ(AllocPDFBuffer(image, 0, 0, 0, 0), 0);
  EXPECT_EQ(image.bufferLines, 3);
  DeAllocPDFBuffer(image);
  EXPECT_EQ(GetFreeSpace(0), 86u * 3);

  // An image of two lines needs only those.
  image.height = 2;
  // The minimum follows the image height when that is below three, so memory for two lines is now
  // enough.
  SetFree(86 * 2);
  ASSERT_EQ(AllocPDFBuffer(image, 2, 0, 0, 0), 0);
  EXPECT_EQ(image.bufferLines, 2);
  DeAllocPDFBuffer(image);
}

TEST(LineBuffer, LinesAreZeroedAndApartAndLocksNest) {
  PDFImage image;
  SetHeader(image, {.width = 100, .height = 20, .bits = 2, .planes = 3});
  SetMemoryPoolSize(1u << 20);
  // Taken before the allocation, so that the last check can show that every byte came back.
  const DWORD free = GetFreeSpace(0);
  ASSERT_EQ(AllocPDFBuffer(image, 6, 0, 0, 0), 0);
  ASSERT_EQ(image.bufferLines, 6);
  EXPECT_EQ(image.linePointers, nullptr);

  // Locks are counted: the pointers appear with the first lock and go only when the second unlock
  // matches it.
  LockPDFLines(image);
  LockPDFLines(image);
  ASSERT_NE(image.linePointers, nullptr);
  // A set drops duplicates, so its size of 6 shows that no two slots start at the same address.
  std::set<BYTE*> lines;
  for (int k = 0; k < 6; ++k) {
    lines.insert(image.linePointers[k]);
    EXPECT_EQ(SlotBytes(image, k), Bytes(static_cast<std::size_t>(PDFLineBytes(image)), 0));
  }
  EXPECT_EQ(lines.size(), 6u);
  UnlockPDFLines(image);
  EXPECT_NE(image.linePointers, nullptr);  // still locked once
  UnlockPDFLines(image);
  EXPECT_EQ(image.linePointers, nullptr);

  // Freeing a locked buffer unlocks it first and gives all memory back.
  LockPDFLines(image);
  EXPECT_EQ(DeAllocPDFBuffer(image), 0);
  EXPECT_EQ(image.linePointers, nullptr);
  EXPECT_EQ(image.bufferLines, 0);
  EXPECT_EQ(GetFreeSpace(0), free);
}

TEST(LineBuffer, TheBufferTakesTheLinesTheMemoryGives) {
  // Asked for more lines than fit (a reserve below 0 hides the shortage from the sizing), the
  // buffer takes runs half as long until a single line no longer fits: every byte that is left
  // after the two arrays holds a line.
  PDFImage image;
  SetHeader(image, {.width = 64, .height = 500, .bits = 1, .planes = 8});  // 64-byte lines
  SetFree(86 * 100);
  // Two arrays of 200 pointers come out of the same memory first. With 8-byte pointers that is
  // 3200 bytes, leaving 5400 of the 8600, which hold 84 lines of 64 with 24 bytes over.
  const DWORD arrays = 2 * 200 * sizeof(void*);
  // The reserve of -8600 doubles the apparent memory to 17200 bytes, exactly 200 lines at 86 each,
  // so the sizing grants all 200 and the shortage shows only while allocating.
  ASSERT_EQ(AllocPDFBuffer(image, 200, 0, 0, -86 * 100), 0);
  EXPECT_EQ(image.bufferLines, static_cast<int>((86 * 100 - arrays) / 64));
  EXPECT_LT(GetFreeSpace(0), 64u);
  LockPDFLines(image);
  std::set<BYTE*> lines;
  for (int k = 0; k < image.bufferLines; ++k) {
    lines.insert(image.linePointers[k]);
    EXPECT_EQ(SlotBytes(image, k), Bytes(64, 0));
    // Each slot gets its own value, and the second loop reads them all only after every write.
    // Slots that overlapped would show a later slot's value.
    std::memset(image.linePointers[k], k, 64);
  }
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(image.bufferLines));
  for (int k = 0; k < image.bufferLines; ++k) EXPECT_EQ(SlotBytes(image, k), Bytes(64, static_cast<BYTE>(k)));
  UnlockPDFLines(image);
  DeAllocPDFBuffer(image);
  EXPECT_EQ(GetFreeSpace(0), 86u * 100);
}

// An image of 10 lines of 16 pixels, loaded from a file with a window of 4 lines.
class TenLines : public testing::Test {
 protected:
  // Only width and height are given, so the image is one gray plane of 1 bit, uncompressed. Four
  // lines of buffer for ten lines of image force the buffer file that these tests rely on. A
  // failed ASSERT here keeps the test body from running.
  void SetUp() override {
    fixture_ = RandomFixture({.width = 16, .height = 10}, 12);
    ASSERT_EQ(OpenPDF(image_, WriteFixture("ten.pdf", fixture_)), 0);
    ASSERT_EQ(LoadPDF(image_, 4), 0);
    ASSERT_EQ(image_.usesBufferFile, 1);
  }
  void TearDown() override { ClosePDF(image_); }

  // What line y must look like in memory, padding included, worked out from the fixture and not
  // from the image under test.
  Bytes Line(int y) const { return PdfFixtureMemoryLine(fixture_, y); }

  PdfFixture fixture_;
  PDFImage image_;
};

TEST_F(TenLines, ReadPDFMovesTheWindow) {
  TraceCapture traces;
  // The window starts at the requested line and takes the four buffer lines: 6 + 4 - 1 = 9.
  ASSERT_EQ(ReadPDF(image_, 6), 0);
  EXPECT_EQ(image_.firstLine, 6);
  EXPECT_EQ(image_.lastLine, 9);  // capped at the last line
  EXPECT_EQ(traces.Texts(), std::vector<std::string>{"ReadPDF: loading 4 lines ...\n"});
  LockPDFLines(image_);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(SlotBytes(image_, k), Line(6 + k));
  UnlockPDFLines(image_);

  // Lines outside 0 to 9 are refused with code 2, and the window must stay where it was.
  for (int line : {10, -1, 32767}) {
    EXPECT_EQ(ReadPDF(image_, line), 2) << line;
    EXPECT_EQ(image_.firstLine, 6);
    EXPECT_EQ(image_.lastLine, 9);
  }
  ASSERT_EQ(ReadPDF(image_, 1), 0);
  EXPECT_EQ(image_.lastLine, 4);
}

TEST_F(TenLines, WritePDFStoresTheWindow) {
  ASSERT_EQ(ReadPDF(image_, 3), 0);
  LockPDFLines(image_);
  std::memset(image_.linePointers[1], 0xA5, static_cast<std::size_t>(PDFLineBytes(image_)));
  UnlockPDFLines(image_);
  TraceCapture traces;
  ASSERT_EQ(WritePDF(image_), 0);
  EXPECT_EQ(traces.Texts(), std::vector<std::string>{"WritePDF: dumping 4 lines ...\n"});

  ASSERT_EQ(ReadPDF(image_, 0), 0);  // other lines in the slots
  ASSERT_EQ(ReadPDF(image_, 2), 0);
  LockPDFLines(image_);
  EXPECT_EQ(SlotBytes(image_, 0), Line(2));
  EXPECT_EQ(SlotBytes(image_, 2), Bytes(static_cast<std::size_t>(PDFLineBytes(image_)), 0xA5));
  EXPECT_EQ(SlotBytes(image_, 3), Line(5));
  UnlockPDFLines(image_);

  // An empty window writes nothing.
  image_.lastLine = image_.firstLine - 1;
  EXPECT_EQ(WritePDF(image_), 0);
}

TEST_F(TenLines, TheBufferFileGoesWithTheBuffer) {
  // Copied before the release, because the name is still needed afterwards to check that the file
  // is gone and to build the expected trace.
  const std::string bufferFile = image_.bufferFileName;
  EXPECT_EQ(TemporaryFiles().size(), 1u);
  EXPECT_TRUE(PathExists(bufferFile));
  TraceCapture traces;
  ReleasePDFBuffer(image_);
  EXPECT_EQ(image_.state, kPDFOpened);
  EXPECT_EQ(image_.usesBufferFile, 0);
  EXPECT_FALSE(PathExists(bufferFile));
  EXPECT_EQ(traces.Texts(), std::vector<std::string>{"DeAllocPDFBuffer: removing TMP " + bufferFile + "\n"});
  EXPECT_EQ(ReadPDF(image_, 0), 11);  // no buffer
  EXPECT_EQ(WritePDF(image_), 11);
}

TEST(LineBuffer, WithoutABufferFileTheWindowIsTheWholeBuffer) {
  const PdfFixture fixture = RandomFixture({.width = 16, .height = 10}, 13);
  PDFImage image;
  ASSERT_EQ(OpenPDF(image, WriteFixture("ten.pdf", fixture)), 0);
  TraceCapture traces;
  ASSERT_EQ(LoadPDF(image, 10), 0);
  EXPECT_EQ(image.usesBufferFile, 0);
  EXPECT_TRUE(traces.Contains("AllocPDFBitMap: Buffer is 10 lines of 10.\n"));
  EXPECT_TRUE(TemporaryFiles().empty());
  ASSERT_EQ(ReadPDF(image, 7), 0);
  EXPECT_EQ(image.firstLine, 0);
  EXPECT_EQ(image.lastLine, 9);
  EXPECT_EQ(ReadPDF(image, 10), 2);
  ClosePDF(image);
}

}  // namespace
