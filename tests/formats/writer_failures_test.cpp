// What every writer does besides writing: progress per line, cancel, yields, and the failures,
// after each of which the target is as it was and nothing else is left in its folder.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "base/options.h"
#include "base/pump_messages.h"
#include "formats/bmp_writer.h"
#include "formats/convert_settings.h"
#include "formats/pcx_writer.h"
#include "formats/tga_writer.h"
#include "formats/tiff_writer.h"
#include "platform/kernel/global_memory.h"
#include "tests/formats/test_images.h"
#include "tests/support/test_files.h"

namespace {

// One row per writer variant, so each test can run the same check over all of them. The lambdas in
// write fix the options that differ between writers; setProgress is a plain function pointer, so a
// progress callback cannot capture and has to keep its state in globals.
struct Writer {
  const char* name;
  std::function<ResultCode(PDFImage&, const std::string&)> write;
  void (*setProgress)(ProgressProc);
};

// The names are also keys: the cancel test picks its image by "PCX", and the colour test finds its
// writer by name. A renamed entry would make the colour test skip its cases without failing.
const Writer kWriters[] = {
    {"OS/2 bitmap", [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 1); },
     SetBMPWriterProgressProc},
    {"Windows bitmap", [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 0); },
     SetBMPWriterProgressProc},
    {"PCX", [](PDFImage& i, const std::string& n) { return PDF2PCX(i, n); }, SetPCXWriterProgressProc},
    {"TIFF", [](PDFImage& i, const std::string& n) { return PDF2TIF(i, n, 0, 0, 0); },
     SetTIFFWriterProgressProc},
    {"TIFF single strip", [](PDFImage& i, const std::string& n) { return PDF2TIF(i, n, 1, 1, 1); },
     SetTIFFWriterProgressProc},
    {"TGA", [](PDFImage& i, const std::string& n) { return PDF2TGA(i, n, 0, 0); }, SetTGAWriterProgressProc},
};

// Every call of Recording since the last clear, as line and total. Tests clear it before each
// write.
std::vector<std::pair<int, int>> g_reported;
// Index of the report to cancel at, counted in calls, not lines. -1 matches no call, since the
// index of a recorded call is at least 0.
int g_cancelAt = -1;
// Nonzero lets the writer go on, 0 cancels. The call is stored before the check, so with
// g_cancelAt 17 the 18th call returns 0 and 18 entries remain.
int Recording(int line, int total) {
  g_reported.emplace_back(line, total);
  return static_cast<int>(g_reported.size()) - 1 != g_cancelAt;
}

int g_pumps = 0;
int CountingPump() {
  ++g_pumps;
  return 0;
}

const Bytes kOldContents{'o', 'l', 'd'};

class WriterFailuresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPDF();
    ReadConvertSettings();
    ::mkdir(TestPath("out").c_str(), 0700);
    // The target must exist beforehand: the failure tests prove it untouched by finding these
    // bytes again.
    WriteFileBytes(Target(), kOldContents);
  }
  void TearDown() override {
    // The callbacks outlast a test, so Recording would otherwise stay installed for the next one.
    for (const Writer& w : kWriters) w.setProgress(DefaultProgress);
  }

  static std::string Target() { return TestPath("out/target"); }
  // After a failure: the target as it was, and no sibling of it.
  static void ExpectTargetUntouched(const std::string& what) {
    EXPECT_EQ(ReadFileBytes(Target()), kOldContents) << what;
    // The exact listing also catches a partly written or temporary file left beside the target.
    EXPECT_EQ(FolderEntries(TestPath("out")), std::vector<std::string>{"target"}) << what;
  }
};

TEST_F(WriterFailuresTest, AnImageThatIsNotCompleteIsRefused) {
  for (const Writer& w : kWriters) {
    // Never built, so the writer gets a default-constructed image.
    PDFImage image;
    EXPECT_EQ(w.write(image, Target()), 1001) << w.name;
    ExpectTargetUntouched(w.name);
  }
}

TEST_F(WriterFailuresTest, EveryLineIsReportedInOrder) {
  const TestImage t = MakeTestImage(kImageGray, 4, 9, 10);
  std::vector<std::pair<int, int>> inOrder;
  for (int line = 0; line < 10; ++line) inOrder.emplace_back(line, 10);
  for (const Writer& w : kWriters) {
    PDFImage image;
    BuildPDFImage(t, image);
    g_reported.clear();
    w.setProgress(Recording);
    ASSERT_EQ(w.write(image, Target()), 0) << w.name;
    ClosePDF(image);
    EXPECT_EQ(g_reported, inOrder) << w.name;
  }
}

TEST_F(WriterFailuresTest, PlanarTIFFReportsEachColourPassOfEachWindow) {
  PDFImage image;
  BuildPDFImage(MakeTestImage(kImageRGB, 12, 9, 6), image, 4);
  g_reported.clear();
  SetTIFFWriterProgressProc(Recording);
  ASSERT_EQ(PDF2TIF(image, Target(), 0, 0, 0), 0);
  ClosePDF(image);
  std::vector<std::pair<int, int>> expected;
  for (const auto& [first, last] : {std::pair{0, 3}, std::pair{4, 5}})
    for (int pass = 0; pass < 3; ++pass)
      for (int line = first; line <= last; ++line) expected.emplace_back(line, 6);
  EXPECT_EQ(g_reported, expected);
}

TEST_F(WriterFailuresTest, YieldsEveryMultitaskInterval) {
  const TestImage t = MakeTestImage(kImageGray, 8, 5, 25);
  SetMessagePump(CountingPump);
  for (const auto& [interval, pumps] : {std::pair{1, 25}, std::pair{10, 2}}) {
    ProgramOptions().MultitaskFileIO = interval;
    for (const Writer& w : kWriters) {
      PDFImage image;
      BuildPDFImage(t, image);
      // Reset after the image is built, so only pumps made by the write are counted.
      g_pumps = 0;
      ASSERT_EQ(w.write(image, Target()), 0) << w.name;
      ClosePDF(image);
      EXPECT_EQ(g_pumps, pumps) << w.name << " every " << interval;
    }
  }
  // TearDown restores only the progress callbacks, so the pump is removed here.
  SetMessagePump(nullptr);
}

TEST_F(WriterFailuresTest, ACancelLeavesTheTargetAsItWas) {
  const TestImage rgb = MakeTestImage(kImageRGB, 24, 50, 40);
  const TestImage palette = MakeTestImage(kImagePalette, 8, 50, 40);
  for (const Writer& w : kWriters) {
    // PCX refuses 24 bits before the first line.
    const TestImage& t = std::string(w.name) == "PCX" ? palette : rgb;
    // The first report, one in the middle, and 39, which is the last line where each of the 40
    // rows is reported once: even then a cancel must discard the file.
    for (int at : {0, 17, 39}) {
      PDFImage image;
      BuildPDFImage(t, image);
      g_reported.clear();
      g_cancelAt = at;
      w.setProgress(Recording);
      EXPECT_EQ(w.write(image, Target()), 1009) << w.name << " at " << at;
      // No report may follow the one that cancelled.
      EXPECT_EQ(g_reported.size(), static_cast<std::size_t>(at + 1)) << w.name;
      ClosePDF(image);
      ExpectTargetUntouched(w.name);
    }
  }
  g_cancelAt = -1;
}

TEST_F(WriterFailuresTest, TooManyColoursAreRefusedBeforeAnyFileIsMade) {
  // RGB of 9 bits has 3 bits per colour, so 512 possible colours, more than an 8-bit index can
  // address.
  struct Case {
    const char* writer;
    TestImage image;
  };
  // Gray levels deeper than 8 bits (possible in a PDF file) fit none of the formats' samples.
  const Case cases[] = {{"PCX", MakeTestImage(kImageRGB, 9)},
                        {"PCX", MakeTestImage(kImageGray, 12)},
                        {"OS/2 bitmap", MakeTestImage(kImageGray, 12)},
                        {"TIFF", MakeTestImage(kImageGray, 16)},
                        {"TGA", MakeTestImage(kImageGray, 10)}};
  for (const Case& c : cases)
    for (const Writer& w : kWriters) {
      if (std::string(w.name) != c.writer) continue;
      PDFImage image;
      BuildPDFImage(c.image, image);
      EXPECT_EQ(w.write(image, Target()), 1032) << w.name << " " << c.image.Name();
      ClosePDF(image);
      ExpectTargetUntouched(w.name);
    }
}

TEST_F(WriterFailuresTest, AFolderThatDoesNotExistGivesNoFile) {
  for (const Writer& w : kWriters) {
    PDFImage image;
    BuildPDFImage(MakeTestImage(kImageGray, 1), image);
    EXPECT_EQ(w.write(image, TestPath("nowhere/target")), 1002) << w.name;
    ClosePDF(image);
  }
}

TEST_F(WriterFailuresTest, ALineThatCannotBeReadEndsTheWrite) {
  for (const Writer& w : kWriters) {
    PDFImage image;
    BuildPDFImage(MakeTestImage(kImageGray, 4, 20, 12), image, 4);
    // Without a buffer file the truncation below would break nothing and the test would prove
    // nothing.
    ASSERT_TRUE(image.usesBufferFile);
    // Emptied behind the image's back, so rows not in the 4-line window can no longer be fetched.
    std::ofstream(image.bufferFileName, std::ios::trunc).close();
    EXPECT_EQ(w.write(image, Target()), 1003) << w.name;
    ClosePDF(image);
    ExpectTargetUntouched(w.name);
  }
}

TEST_F(WriterFailuresTest, NoRoomForTheWorkBuffersGivesNoFile) {
  for (const Writer& w : kWriters) {
    PDFImage image;
    BuildPDFImage(MakeTestImage(kImageGray, 8, 20, 12), image);
    // Shrunk only after the image has its memory, so the failing allocation is the writer's own.
    // It is raised again before the next image is built.
    SetMemoryPoolSize(1);
    EXPECT_EQ(w.write(image, Target()), 1008) << w.name;
    SetMemoryPoolSize(1 << 26);
    ClosePDF(image);
    ExpectTargetUntouched(w.name);
  }
}

TEST_F(WriterFailuresTest, AFullDiskEndsTheWrite) {
  // Files may not grow past 4 KB: the writes of each file fail part way.
  std::vector<std::unique_ptr<PDFImage>> images;
  // All images are built before the limit is set, as it applies to every file the process writes.
  for (std::size_t i = 0; i < std::size(kWriters); ++i) {
    images.push_back(std::make_unique<PDFImage>());
    BuildPDFImage(MakeTestImage(kImageGray, 8, 120, 100), *images.back(), 0);
  }
  // By default this signal ends the process; ignored, the oversized write returns an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  // The 120 by 100 image has 12000 bytes of samples. The hard limit drops too, and an unprivileged
  // process cannot raise it again, so it holds for whatever runs later in this process.
  const rlimit limit{4096, 4096};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  for (std::size_t i = 0; i < std::size(kWriters); ++i) {
    EXPECT_EQ(kWriters[i].write(*images[i], Target()), 1004) << kWriters[i].name;
    ExpectTargetUntouched(kWriters[i].name);
  }
  for (auto& image : images) ClosePDF(*image);
}

}  // namespace
