// quillon-cli scan against the emulator program on a pseudo-terminal, as a user runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "image/pdf_image.h"
#include "tests/scanner/scan_fixture.h"
#include "tests/support/cli_run.h"
#include "tests/support/test_files.h"

namespace {

class CliScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileText(TestPath("WIN.INI"), "[ports]\r\nCOM1=emulator,baud=1000000,latency_us=100\r\nCOM2=\r\n");
    // The emulator's port driver starts the scanner program from the path.
    const std::string path = std::string(QUILLON_SCANNER_DIR) + ":" + std::getenv("PATH");
    ::setenv("PATH", path.c_str(), 1);
  }
};

// Sizes and offsets are in inches. At 100 dpi this is an offset of 25 and 50 pixels and an area of
// 50 by 25, whose width is rounded up to 56.
constexpr const char* kSmallArea =
    " --set ScanFullOfsX=0.25 --set ScanFullOfsY=0.5 --set ScanFullSizeX=0.5 --set ScanFullSizeY=0.25";

TEST_F(CliScanTest, WritesTheScanAsAPdfFile) {
  const CliRun run =
      RunCli("scan " + TestPath("OUT") + " --device 1 --set ScanColor=1 --set ScanDataFormat=8" + kSmallArea);
  ASSERT_EQ(run.status, 0) << run.err;
  PDFImage image;
  ASSERT_EQ(OpenPDF(image, TestPath("OUT")), 0);
  ASSERT_EQ(LoadPDF(image, image.height), 0);
  ExpectSmallColourScan(image);
  ClosePDF(image);
}

TEST_F(CliScanTest, SetLinesTakePrecedenceOverTheScnFile) {
  WriteFileText(TestPath("A.SCN"),
                "\r\n[Quillon for Windows]\r\nScanResX=200\r\nScanResY=200\r\nScanDataFormat=4\r\n"
                "ScanFullSizeX=0.5\r\nScanFullSizeY=0.25\r\n");
  const CliRun run = RunCli("scan " + TestPath("OUT.PDF") + " --device 1 --scn " + TestPath("A.SCN") +
                            " --set ScanResY=100");
  ASSERT_EQ(run.status, 0) << run.err;
  PDFImage image;
  ASSERT_EQ(OpenPDF(image, TestPath("OUT.PDF")), 0);
  EXPECT_EQ(image.xRes, 200);
  EXPECT_EQ(image.yRes, 100);
  EXPECT_EQ(image.width, 104);  // 0.5 inch at 200 dpi, rounded up to 8 pixels
  EXPECT_EQ(image.height, 25);
  EXPECT_EQ(image.planes, 4);
  ClosePDF(image);
}

// Without any area the whole bed is scanned; --area gives one in the unit of the dialogs, and
// --resolution the resolution, both over the settings.
TEST_F(CliScanTest, ScansTheWholeBedOrTheAreaAndResolutionGiven) {
  struct Case {
    std::string arguments;
    int width, height, resolution;
  } cases[] = {
      // The bed's usable 3368 x 4640 pixels at 400 dpi are 421 (rounded down to 416) x 580 at 50 dpi.
      {" --resolution 50", 416, 580, 50},
      {" --resolution 50 --set ScanFullSizeX=0 --set ScanFullSizeY=0 --set ScanResX=200", 416, 580, 50},
      // 0.5 x 0.25 inch at 100 dpi (the width rounded up to 8 pixels), in each unit.
      {" --area 6.35,12.7,12.7,6.35", 56, 25, 100},
      {" --area 0.25,0.5,0.5,0.25 --set SystemUnit=1", 56, 25, 100},
      {" --area 18,36,36,18 --set SystemUnit=2", 56, 25, 100},
      // Over the settings' area and resolution.
      {" --area 6.35,12.7,12.7,6.35 --resolution 200 --set ScanResX=100 --set ScanResY=100" +
           std::string(" --set ScanFullSizeX=2 --set ScanFullSizeY=2"),
       104, 50, 200},
      // The whole bed exactly, typed in mm.
      {" --area 0,0,213.87,294.64 --resolution 50", 416, 580, 50},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli("scan " + TestPath("OUT.PDF") + " --device 1" + c.arguments);
    ASSERT_EQ(run.status, 0) << c.arguments << ": " << run.err;
    PDFImage image;
    ASSERT_EQ(OpenPDF(image, TestPath("OUT.PDF")), 0) << c.arguments;
    EXPECT_EQ(image.width, c.width) << c.arguments;
    EXPECT_EQ(image.height, c.height) << c.arguments;
    EXPECT_EQ(image.xRes, c.resolution) << c.arguments;
    EXPECT_EQ(image.yRes, c.resolution) << c.arguments;
    ClosePDF(image);
  }
}

TEST_F(CliScanTest, RefusesWhatItCannotScan) {
  struct Case {
    const char* arguments;
    int status;
    const char* says;
  } cases[] = {
      {" --device 1 --set ScanFullSizeX=0.5", 2, "Der Scanbereich ist leer"},
      {" --device 1 --area 1,2,3", 2,
       "Der Scanbereich 1,2,3 ist ungültig: erwartet sind X,Y,BREITE,HÖHE in mm"},
      {" --device 1 --area 1,2,0,4", 2, "Der Scanbereich 1,2,0,4 ist ungültig"},
      {" --device 1 --area 1,2,3,4,", 2, "Der Scanbereich 1,2,3,4, ist ungültig"},
      {" --device 1 --area -1,2,3,4", 2, "Der Scanbereich -1,2,3,4 ist ungültig"},
      {" --device 1 --area 1,2,3 --set SystemUnit=2", 2, "X,Y,BREITE,HÖHE in pt"},
      {" --device 1 --area 1,2,3,4x", 2, "ist ungültig"},
      // The emulated bed: 3368 x 4640 usable pixels at 400 dpi, 213.87 x 294.64 mm.
      {" --device 1 --area 200,0,20,10", 2,
       "Der Scanbereich liegt nicht ganz auf dem Vorlagenglas (213.87 x 294.64 mm)."},
      {" --device 1 --area 0,0,8.42,11.7 --set SystemUnit=1", 2, "(8.420 x 11.600 inch)"},
      {" --device 1 --resolution 1200", 2,
       "Eine Auflösung von 1200 dpi bietet der Scanner nicht an (50 bis 400 dpi)."},
      {" --device 1 --resolution hoch", 2, "Eine Auflösung hoch gibt es nicht"},
      {" --device 9", 2, "Ein Scannergerät 9 gibt es nicht"},
      {" --device 5 --type 0", 2, "Einen Anschlußtyp 0 gibt es nicht"},
      {" --device 1 --scn /nowhere/X.SCN", 2,
       "Die Scanparameterdatei /nowhere/X.SCN kann nicht gelesen werden."},
      {" --device 2", 1, "Fehler bei der Initialisierung des Scanners."},
      {" --device 0", 1, "Es wurde kein Scanneranschluß angegeben."},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli("scan " + TestPath("OUT.PDF") + c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.arguments << ": " << run.err;
    EXPECT_FALSE(PathExists(TestPath("OUT.PDF")));
  }
}

// A scan killed while it waits for a block that never comes (a power loss, say) leaves its
// temporary files behind; the next start of the tool removes them.
TEST_F(CliScanTest, AKilledScansLeftoversGoAtTheNextStart) {
  WriteFileText(TestPath("WIN.INI"),
                "[ports]\r\nCOM1=emulator,baud=1000000,latency_us=100,fault=stall@1\r\nCOM2=\r\n");
  const std::string tmp = TestPath("tmp");
  // The settings copy and the scan's image exist while the scan waits for its second block.
  const std::string script = "'" + CliPath() + "' scan OUT.PDF --device 1 --set ScanColor=1" + kSmallArea +
                             " 2>/dev/null & pid=$!; i=0; while [ $(ls -A '" + tmp +
                             "' | wc -l) -lt 2 ] && [ $i -lt 400 ]; do sleep 0.025; i=$((i+1)); done; "
                             "kill -9 $pid; wait $pid; echo $?";
  std::string killed;
  RunCommand(script, &killed);
  ASSERT_EQ(killed, "137\n");  // ended by SIGKILL, not of itself
  ASSERT_EQ(FolderEntries(tmp).size(), 2u);
  ASSERT_EQ(FolderEntries(TestPath("run/quillon-files")).size(), 1u);

  WriteFileText(TestPath("ramp.pdf"), "");
  RunCli("info ramp.pdf");
  EXPECT_TRUE(FolderEntries(tmp).empty());
  EXPECT_TRUE(FolderEntries(TestPath("run/quillon-files")).empty());
  EXPECT_FALSE(PathExists(TestPath("OUT.PDF")));
}

}  // namespace
