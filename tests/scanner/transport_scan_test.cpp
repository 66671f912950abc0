// One small colour scan over each real transport: the pseudo-terminal of the emulator program
// (real termios, a child process, real time) and the four parallel port types.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scan/full_scan.h"
#include "scanner/connection_settings.h"
#include "shell/document_state.h"
#include "tests/scanner/scan_fixture.h"
#include "tests/scanner/scanner_rig.h"
#include "tests/support/test_files.h"

namespace {

TEST_F(ScannerTest, AColourScanOverThePseudoTerminal) {
  SetProgramClock(nullptr);  // a child process on a real terminal runs in real time
  const std::string path = std::string(QUILLON_SCANNER_DIR) + ":" + std::getenv("PATH");
  ::setenv("PATH", path.c_str(), 1);
  WriteFileText(TestPath("WIN.INI"), "[ports]\r\nCOM3=emulator," + FastLine("") + "\r\n");
  ProgramConnectionSettings().ScanDevice = 3;
  SetSmallScan(1, 1, 8);
  ASSERT_TRUE(PrepareFullScan()) << (Messages().empty() ? "" : Messages().front());
  ASSERT_EQ(FullScan(nullptr), 1);
  EXPECT_TRUE(Messages().empty());
  ExpectSmallColourScan(Document().image);
}

class ParallelScanTest : public ScannerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ParallelScanTest, AColourScanPageByPage) {
  ParallelScanner(GetParam());
  SetSmallScan(1, 0, 8);
  ASSERT_TRUE(PrepareFullScan()) << (Messages().empty() ? "" : Messages().front());
  ASSERT_EQ(FullScan(nullptr), 1);
  EXPECT_TRUE(Messages().empty());
  ExpectSmallColourScan(Document().image);
}

INSTANTIATE_TEST_SUITE_P(PortTypes, ParallelScanTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
