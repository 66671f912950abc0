// One small colour scan over each real transport: the pseudo-terminal of the emulator program
// (real termios, a child process, real time) and the four parallel port types.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scan/full_scan.h"
#include "scanner/connection_settings.h"
#include "shell/document_state.h"
#include "tests/scanner/scan_fixture.h"
#include "tests/scanner/scan_pixels.h"
#include "tests/scanner/scanner_rig.h"
#include "tests/support/test_files.h"

namespace {

// The small scan of scan_fixture.h in colour, 8 bits per sample.
void ExpectSmallColourScan() {
  PDFImage& image = Document().image;
  ASSERT_EQ(image.state, kPDFComplete);
  ASSERT_EQ(image.width, 56);
  ASSERT_EQ(image.height, 25);
  ASSERT_EQ(image.planes, 24);
  const ScanGeometry geometry{25, 50, 56, 25, 100, 100, 100, 100};
  const ImagePlanes planes(image);
  EXPECT_TRUE(MatchesChart(planes, geometry, Channel::kBlue, 8, 0));
  EXPECT_TRUE(MatchesChart(planes, geometry, Channel::kGreen, 8, 8));
  EXPECT_TRUE(MatchesChart(planes, geometry, Channel::kRed, 8, 16));
}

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
  ExpectSmallColourScan();
}

class ParallelScanTest : public ScannerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ParallelScanTest, AColourScanPageByPage) {
  ParallelScanner(GetParam());
  SetSmallScan(1, 0, 8);
  ASSERT_TRUE(PrepareFullScan()) << (Messages().empty() ? "" : Messages().front());
  ASSERT_EQ(FullScan(nullptr), 1);
  EXPECT_TRUE(Messages().empty());
  ExpectSmallColourScan();
}

INSTANTIATE_TEST_SUITE_P(PortTypes, ParallelScanTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
