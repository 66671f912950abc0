// The scan parameters in the settings file and in SCN files, and the start-up and exit steps.
#include "scan/scan_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/settings_writer.h"
#include "scan/quick_scan.h"
#include "scan/scan_parameters.h"
#include "scanner/connection_settings.h"
#include "scanner/scan_connect.h"
#include "scanner/scanner_state.h"
#include "tests/scanner/scanner_rig.h"
#include "tests/support/test_files.h"

namespace {

// The X and Y values of each pair differ, so a swapped pair shows up in a comparison. The
// fractions have at most three decimals, so the four that the file keeps lose nothing.
ScanSettings OddSettings() {
  ScanSettings s;
  s.colour = 3;
  s.resolutionX = 300;
  s.resolutionY = 150;
  s.zoomX = 120;
  s.zoomY = 80;
  s.quickOffsetX = 0.5f;
  s.quickOffsetY = 1.25f;
  s.quickWidth = 8.42f;
  s.quickHeight = 11.6f;
  s.fullOffsetX = 0.125f;
  s.fullOffsetY = 2.0f;
  s.fullWidth = 3.5f;
  s.fullHeight = 4.0f;
  s.dataFormat = 6;
  s.sequence = 1;
  s.halftoning = 2;
  s.brightness = -2;
  s.gammaCorrection = 4;
  s.colourCorrection = 3;
  return s;
}

// Compares field by field so that a failure names the field. The sizes and offsets have been
// through decimal text, hence the tolerance of a few units in the last place. A field added to
// ScanSettings must be added here too, or its loss goes unnoticed.
void ExpectSame(const ScanSettings& a, const ScanSettings& b) {
  EXPECT_EQ(a.colour, b.colour);
  EXPECT_EQ(a.resolutionX, b.resolutionX);
  EXPECT_EQ(a.resolutionY, b.resolutionY);
  EXPECT_EQ(a.zoomX, b.zoomX);
  EXPECT_EQ(a.zoomY, b.zoomY);
  EXPECT_FLOAT_EQ(a.quickOffsetX, b.quickOffsetX);
  EXPECT_FLOAT_EQ(a.quickOffsetY, b.quickOffsetY);
  EXPECT_FLOAT_EQ(a.quickWidth, b.quickWidth);
  EXPECT_FLOAT_EQ(a.quickHeight, b.quickHeight);
  EXPECT_FLOAT_EQ(a.fullOffsetX, b.fullOffsetX);
  EXPECT_FLOAT_EQ(a.fullOffsetY, b.fullOffsetY);
  EXPECT_FLOAT_EQ(a.fullWidth, b.fullWidth);
  EXPECT_FLOAT_EQ(a.fullHeight, b.fullHeight);
  EXPECT_EQ(a.dataFormat, b.dataFormat);
  EXPECT_EQ(a.sequence, b.sequence);
  EXPECT_EQ(a.halftoning, b.halftoning);
  EXPECT_EQ(a.brightness, b.brightness);
  EXPECT_EQ(a.gammaCorrection, b.gammaCorrection);
  EXPECT_EQ(a.colourCorrection, b.colourCorrection);
}

TEST_F(ScannerTest, AnScnFileWithoutKeysGivesEveryDefault) {
  WriteFileText(TestPath("EMPTY.SCN"), "\r\n[Quillon for Windows]\r\n");
  // Loading over odd values shows that a missing key sets its default instead of leaving the old
  // value in place.
  ProgramScanSettings() = OddSettings();
  LoadScanSettings(TestPath("EMPTY.SCN"));
  ExpectSame(ProgramScanSettings(), ScanSettings{});
}

TEST_F(ScannerTest, AnScnFileHoldsTheNineteenKeysInOrder) {
  ScanSettings s;
  s.quickOffsetX = 0.5f;
  s.brightness = -3;
  ProgramScanSettings() = s;
  ASSERT_TRUE(OpenSettingsWriter(TestPath("A.SCN")));
  SaveScanSettings();
  ASSERT_TRUE(CloseSettingsWriter());
  // The text is compared whole, so key order, CRLF line ends, the four decimals and the absence of
  // further keys are all fixed. Renaming or moving a key breaks this test.
  EXPECT_EQ(ReadFileText(TestPath("A.SCN")),
            "\r\n[Quillon for Windows]\r\nScanColor=0\r\nScanResX=100\r\nScanResY=100\r\nScanZoomX=100\r\n"
            "ScanZoomY=100\r\nScanQuickOfsX=0.5000\r\nScanQuickOfsY=0.0000\r\nScanQuickSizeX=0.0000\r\n"
            "ScanQuickSizeY=0.0000\r\nScanFullOfsX=0.0000\r\nScanFullOfsY=0.0000\r\nScanFullSizeX=0.0000\r\n"
            "ScanFullSizeY=0.0000\r\nScanDataFormat=1\r\nScanSequence=0\r\nScanHalfToning=0\r\n"
            "ScanBrightness=-3\r\nScanGammaCorrection=0\r\nScanColorCorrection=0\r\n");

  ProgramScanSettings() = OddSettings();
  ASSERT_TRUE(OpenSettingsWriter(TestPath("B.SCN")));
  SaveScanSettings();
  ASSERT_TRUE(CloseSettingsWriter());
  // The settings are put back to their defaults between saving and loading, so the odd values can
  // only come from the file.
  ProgramScanSettings() = ScanSettings{};
  LoadScanSettings(TestPath("B.SCN"));
  ExpectSame(ProgramScanSettings(), OddSettings());
}

TEST_F(ScannerTest, StartUpReadsTheScanAndConnectionKeys) {
  WriteFileText(
      TestPath("QUILLON.INI"),
      "[Quillon for Windows]\r\nScanResX=200\r\nScanFullSizeX=\r\nScanParameters=/scans/PHOTO.SCN\r\n"
      "ScanDevice=3\r\nScanStopBits=2\r\n");
  // Raised on purpose: start-up has to clear the link, the identification and the quick-scan
  // image, and the checks below could not show that if these were already false.
  Connection().linkOpened = Connection().scannerIdentified = true;
  QuickScanImage().imagePresent = true;
  ASSERT_TRUE(ReadScanParameters());
  EXPECT_FALSE(Connection().linkOpened);
  EXPECT_FALSE(Connection().scannerIdentified);
  EXPECT_FALSE(QuickScanImage().imagePresent);
  EXPECT_EQ(ProgramScanSettings().resolutionX, 200);
  // A key with nothing after the equals sign reads as 0, which is also the default of this field.
  EXPECT_EQ(ProgramScanSettings().fullWidth, 0.0f);
  EXPECT_EQ(ScanParametersPath(), "/scans/PHOTO.SCN");
  const ConnectionSettings& c = ProgramConnectionSettings();
  EXPECT_EQ(c.ScanDevice, 3);
  // The device type, baud rate and parity are absent from the file and come from the defaults.
  EXPECT_EQ(c.ScanDeviceType, 1);
  EXPECT_EQ(c.ScanBaudRate, 9600);
  EXPECT_EQ(c.ScanParity, 1);
  EXPECT_EQ(c.ScanStopBits, 2);

  WriteFileText(TestPath("QUILLON.INI"), "[Quillon for Windows]\r\n");
  // The second reading starts from the values of the first. Device 3 and the PHOTO.SCN path must
  // give way to the defaults, 6 and DEFAULT.SCN, and not survive as leftovers.
  ASSERT_TRUE(ReadScanParameters());
  EXPECT_EQ(ScanParametersPath(), "DEFAULT.SCN");
  EXPECT_EQ(ProgramConnectionSettings().ScanDevice, 6);
}

TEST_F(ScannerTest, ExitWritesTheKeysAndClosesAnIdentifiedConnection) {
  ScannerDevice& device = PipeScanner();
  ASSERT_TRUE(ScanConnect(TRUE, FALSE));
  // Changed after connecting, to show that the current settings are written and not those the
  // connection was opened with.
  ProgramConnectionSettings().ScanParity = 3;
  ScanParametersPath() = "X.SCN";
  // Marks the end of the log so far, so that the commands sent while connecting are not counted as
  // part of the exit.
  const std::size_t before = device.Log().size();
  ASSERT_TRUE(OpenSettingsWriter(TestPath("OUT.INI")));
  WriteScanParameters();
  ASSERT_TRUE(CloseSettingsWriter());

  const std::string text = ReadFileText(TestPath("OUT.INI"));
  // The connection keys must follow directly on the last scan key, which is why one joined string
  // is searched for.
  EXPECT_NE(text.find("ScanColorCorrection=0\r\nScanParameters=X.SCN\r\nScanDevice=1\r\nScanDeviceType=1\r\n"
                      "ScanBaudRate=9600\r\nScanParity=3\r\nScanStopBits=1\r\n"),
            std::string::npos)
      << text;
  // Exit sends the scanner exactly one command, the reset.
  EXPECT_EQ(CommandLetters(before), "@");
  EXPECT_EQ(Connection().device, 0);
  EXPECT_FALSE(Connection().scannerIdentified);
  EXPECT_FALSE(Connection().linkOpened);
}

}  // namespace
