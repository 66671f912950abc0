// A Full-Scan that goes wrong: bad blocks, silence and the user's cancel, each in the pass where
// it matters. The scan must end without a partial image or file, with the messages of its kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/options.h"
#include "resources/scanner_ids.h"
#include "resources/shell_ids.h"
#include "scan/full_scan.h"
#include "scanner/scan_watch.h"
#include "scanner/scanner_state.h"
#include "shell/document_state.h"
#include "tests/scanner/scan_fixture.h"
#include "tests/scanner/scanner_rig.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kRows = 25;  // of the small scan; page by page sends blocks 0-24 green, 25-49 red, 50-74 blue

enum class Says { kScanError, kWriteError, kReadError };

struct FaultCase {
  const char* name;
  int sequence;  // 0 page by page, 1 line by line
  const char* fault;
  Says says;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

const FaultCase kFaults[] = {
    {"LongerBlockInTheRedPass", 0, "fault=length:1@30", Says::kWriteError},
    {"ShorterBlockInTheRedPass", 0, "fault=length:-1@30", Says::kWriteError},
    {"LongerBlockInTheBluePass", 0, "fault=length:5@60", Says::kWriteError},
    {"LongerBlockInTheGreenPass", 0, "fault=length:1@3", Says::kScanError},
    {"ShorterBlockLineByLine", 1, "fault=length:-2@7", Says::kScanError},
    {"Status6InTheGreenPass", 0, "fault=status6@0", Says::kScanError},
    {"Status7LineByLine", 1, "fault=status7@40", Says::kScanError},
    {"Status6InTheRedPass", 0, "fault=status6@26", Says::kReadError},
    {"SilenceInTheGreenPass", 0, "fault=stall@5", Says::kScanError},
    {"SilenceInTheBluePass", 0, "fault=stall@55", Says::kReadError},
};

class ScanFaultTest : public ScannerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ScanFaultTest, EndsWithTheMessagesOfItsKindAndNoImage) {
  const FaultCase& c = GetParam();
  PipeScanner(c.fault);
  SetSmallScan(1, c.sequence, 8);
  ASSERT_TRUE(PrepareFullScan());
  EXPECT_EQ(FullScan(nullptr), 1);

  const PDFImage& image = Document().image;
  EXPECT_EQ(image.state, kPDFFree);
  EXPECT_FALSE(PathExists(image.name));
  EXPECT_TRUE(FolderEntries(TestPath("tmp")).empty());
  // A code raised by 100 is the scan's own; a modifier's (raised by 200) reads as a file error,
  // followed by the message of the code itself.
  std::vector<std::string> expected;
  if (c.says == Says::kScanError) expected = {MessageText(kScanFailedText)};
  if (c.says == Says::kWriteError)
    expected = {MessageText(kWriteFailedText, image.name), MessageText(kWriteFailedText, image.name)};
  if (c.says == Says::kReadError)
    expected = {MessageText(kWriteFailedText, image.name), MessageText(kReadFailedText, image.name)};
  EXPECT_EQ(Messages(), expected);
  // The scanner may still be sending: the next scan opens the connection again.
  EXPECT_FALSE(Connection().linkOpened);
}

INSTANTIATE_TEST_SUITE_P(Faults, ScanFaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           return std::string(info.param.name);
                         });

struct CancelCase {
  const char* name;
  int colour;
  int sequence;
  int atCall;  // the progress call that reports the cancel
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

const CancelCase kCancels[] = {
    {"Gray", 0, 0, 3},
    {"LineByLine", 1, 1, 10},
    {"GreenPass", 1, 0, 5},
    {"FirstLineOfTheRedPass", 1, 0, kRows},
    {"RedPass", 1, 0, kRows + 7},
    {"BluePass", 1, 0, 2 * kRows + 12},
    {"LastLineOfTheBluePass", 1, 0, 3 * kRows - 1},
    // The red page's first block is already on its way when the user cancels.
    {"LastLineOfTheGreenPass", 1, 0, kRows - 1},
};

int g_calls = 0;
int g_cancelAt = 0;

int CancellingProgress(int, int) { return g_calls++ == g_cancelAt ? 0 : 1; }

class ScanCancelTest : public ScannerTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ScanCancelTest, TellsTheScannerToStopAndLeavesNothingBehind) {
  const CancelCase& c = GetParam();
  ScannerDevice& device = PipeScanner();
  SetSmallScan(c.colour, c.sequence, 4);
  ASSERT_TRUE(PrepareFullScan());
  g_calls = 0;
  g_cancelAt = c.atCall;
  SetScanProgressDisplay(CancellingProgress);
  EXPECT_EQ(FullScan(nullptr), 1);

  EXPECT_EQ(g_calls, c.atCall + 1);
  ASSERT_FALSE(device.Log().empty());
  EXPECT_EQ(device.Log().back().code, 0x18);
  EXPECT_FALSE(device.Log().back().escaped);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Document().image.state, kPDFFree);
  EXPECT_TRUE(FolderEntries(TestPath("tmp")).empty());
}

INSTANTIATE_TEST_SUITE_P(Cancels, ScanCancelTest, ::testing::ValuesIn(kCancels),
                         [](const ::testing::TestParamInfo<CancelCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ScannerTest, AScanAfterACancelBetweenPagesStartsCleanEvenWhenTheConnectionIsReused) {
  ScannerDevice& device = PipeScanner();
  ProgramOptions().InitScannerBeforeFullScan = 0;
  SetSmallScan(1, 0, 8);
  ASSERT_TRUE(PrepareFullScan());
  g_calls = 0;
  g_cancelAt = kRows - 1;
  SetScanProgressDisplay(CancellingProgress);
  ASSERT_EQ(FullScan(nullptr), 1);
  SetScanProgressDisplay(nullptr);

  const std::size_t before = device.Log().size();
  EXPECT_EQ(FullScan(nullptr), 1);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(Document().image.state, kPDFComplete);
  // The connection was opened again: the scanner was reset first.
  ASSERT_GT(device.Log().size(), before);
  EXPECT_EQ(device.Log()[before].code, '@');
}

TEST_F(ScannerTest, ASilentScannerIsNotInitialised) {
  PipeScanner("fault=silent");
  SetSmallScan(0, 0, 1);
  EXPECT_EQ(FullScan(nullptr), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{MessageText(kScannerInitFailedText),
                                                  MessageText(kScannerInitFailedText)}));
  EXPECT_EQ(Document().image.state, kPDFFree);
}

}  // namespace
