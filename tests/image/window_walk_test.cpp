// Filling, updating and browsing an image window by window, and the codes of the steps.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "image/pdf_image.h"
#include "platform/kernel/global_memory.h"
#include "tests/image/image_test_support.h"

namespace {

// Ten lines divide evenly by neither 4 nor 3, the window sizes used here, so the last window is a
// short one.
const Header kGray{.width = 40, .height = 10, .bits = 2, .planes = 2};

TEST(FillPDF, TheProducerFillsEachWindow) {
  PDFImage image;
  SetHeader(image, kGray);
  ASSERT_EQ(CreatePDF(image, ""), 0);
  std::vector<std::pair<int, int>> windows;
  ASSERT_EQ(FillPDF(image, 4,
                    [&](PDFImage& im, int first) {
                      // The argument and the image's own field must agree, as producers may use
                      // either.
                      EXPECT_EQ(im.firstLine, first);
                      windows.emplace_back(first, im.lastLine);
                      for (int y = first; y <= im.lastLine; ++y) {
                        const Bytes line = PatternLine(im, y);
                        std::memcpy(im.linePointers[y - first], line.data(), line.size());
                      }
                      return ResultCode{0};
                    }),
            0);
  EXPECT_EQ(windows, (std::vector<std::pair<int, int>>{{0, 3}, {4, 7}, {8, 9}}));
  EXPECT_EQ(image.state, kPDFComplete);
  // The pointers are valid only while a window is handed out, so none may remain after the walk.
  EXPECT_EQ(image.linePointers, nullptr);
  const std::vector<Bytes> lines = BrowseLines(image);
  for (int y = 0; y < 10; ++y) EXPECT_EQ(lines[static_cast<std::size_t>(y)], PatternLine(image, y)) << y;
  // A complete image cannot be filled a second time.
  EXPECT_EQ(FillPDF(image, 4, [](PDFImage&, int) { return ResultCode{0}; }), 11);
  ClosePDF(image);
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST(FillPDF, FailuresReleaseTheBuffer) {
  PDFImage image;
  SetHeader(image, kGray);
  ASSERT_EQ(CreatePDF(image, ""), 0);
  // Measured after the create, so that the comparison below covers just what the fill takes and
  // gives back.
  const DWORD free = GetFreeSpace(0);
  // The first window succeeds and the second fails. The producer's code comes back raised by 100,
  // and the image is merely opened again, so another fill may follow.
  EXPECT_EQ(FillPDF(image, 4, [](PDFImage&, int first) { return ResultCode(first == 4 ? 2005 : 0); }), 2105);
  EXPECT_EQ(image.state, kPDFOpened);
  EXPECT_EQ(image.bufferLines, 0);
  EXPECT_EQ(GetFreeSpace(0), free);
  EXPECT_EQ(TemporaryFiles().size(), 1u);  // only the image's own file

  // The buffer file cannot take the window: the write's code raised by 200, and the file named.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit none = old;
  // Ten bytes cannot hold even the first window, so the write fails although each producer call
  // succeeds.
  none.rlim_cur = 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
  const ResultCode code = FillPDF(image, 4, [](PDFImage&, int) { return ResultCode{0}; });
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  // The write's own code is 26.
  EXPECT_EQ(code, 226);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. TMPDIR must be set, since a string cannot be built from a null pointer.
  EXPECT_EQ(PDFFailedBufferFile().rfind(std::string(std::getenv("TMPDIR")) + "/~RB", 0), 0u)
      << PDFFailedBufferFile();
  EXPECT_EQ(image.state, kPDFOpened);
  EXPECT_EQ(TemporaryFiles().size(), 1u);

  // Pool size less free space is what is in use, so this leaves 16384 bytes free. The fill then
  // returns 8.
  SetMemoryPoolSize(MemoryPoolSize() - GetFreeSpace(0) + 16384);
  EXPECT_EQ(FillPDF(image, 4, [](PDFImage&, int) { return ResultCode{0}; }), 8);
  ClosePDF(image);
}

// Each test gets a newly filled image that still has its buffer of 3 lines; tests may change or
// release it without affecting one another.
class FilledImage : public testing::Test {
 protected:
  void SetUp() override { MakeFilledImage(image_, kGray, "", 3); }
  void TearDown() override { ClosePDF(image_); }
  PDFImage image_;
};

TEST_F(FilledImage, UpdatePDFWritesEveryWindowBack) {
  std::vector<int> firsts;
  ASSERT_EQ(UpdatePDF(image_,
                      [&](PDFImage& im) {
                        firsts.push_back(im.firstLine);
                        for (int k = 0; k <= im.lastLine - im.firstLine; ++k) im.linePointers[k][0] ^= 0xFF;
                        return ResultCode{0};
                      }),
            0);
  EXPECT_EQ(firsts, (std::vector<int>{0, 3, 6, 9}));
  EXPECT_EQ(image_.bufferLines, 3);  // the buffer stays
  EXPECT_EQ(image_.linePointers, nullptr);
  const std::vector<Bytes> lines = BrowseLines(image_);
  for (int y = 0; y < 10; ++y) {
    Bytes expected = PatternLine(image_, y);
    expected[0] ^= 0xFF;
    EXPECT_EQ(lines[static_cast<std::size_t>(y)], expected) << y;
  }
}

TEST_F(FilledImage, CallbackAndStateCodes) {
  int calls = 0;
  // The counter is shared by reference and has to be cleared before each walk. The callback's 14
  // comes back raised by 200.
  const auto failAtSecond = [&](PDFImage&) { return ResultCode(++calls == 2 ? 14 : 0); };
  EXPECT_EQ(UpdatePDF(image_, failAtSecond), 214);
  EXPECT_EQ(image_.linePointers, nullptr);
  calls = 0;
  EXPECT_EQ(BrowsePDF(image_, failAtSecond), 214);
  // A failing callback ends the walk but leaves the image complete.
  EXPECT_EQ(image_.state, kPDFComplete);

  ReleasePDFBuffer(image_);
  // Both calls must be refused before a window is handed out, so merely reaching this callback is
  // a failure.
  const auto never = [](PDFImage&) {
    ADD_FAILURE() << "called";
    return ResultCode{0};
  };
  EXPECT_EQ(UpdatePDF(image_, never), 1);  // not complete reads as "not opened"
  EXPECT_EQ(BrowsePDF(image_, never), 11);
}

TEST_F(FilledImage, LoadBrowseAndLineByLineGiveTheSameBytes) {
  // Saved, then loaded whole, through a window, and read line by line after the window moved.
  ASSERT_EQ(RenamePDF(image_, TestPath("same.pdf")), 0);
  ASSERT_EQ(SavePDF(image_), 0);
  const std::vector<Bytes> original = BrowseLines(image_);
  // 10 lines hold the whole image at once, while 3 force the window to move.
  for (int lines : {10, 3}) {
    PDFImage loaded;
    ASSERT_EQ(OpenPDF(loaded, TestPath("same.pdf")), 0);
    ASSERT_EQ(LoadPDF(loaded, lines), 0);
    EXPECT_EQ(BrowseLines(loaded), original) << lines;
    ASSERT_EQ(ReadPDF(loaded, 5), 0);
    EXPECT_EQ(BrowseLines(loaded), original) << lines;
    LockPDFLines(loaded);
    // Going backwards makes the small window move towards the start while the lines are locked.
    // The slot is worked out after ReadPDF because firstLine may have changed.
    for (int y = 9; y >= 0; --y) {
      ASSERT_EQ(ReadPDF(loaded, y), 0);
      EXPECT_EQ(SlotBytes(loaded, y - loaded.firstLine), original[static_cast<std::size_t>(y)])
          << lines << " " << y;
    }
    UnlockPDFLines(loaded);
    ClosePDF(loaded);
  }
}

}  // namespace
