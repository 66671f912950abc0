#include "app/settings_owners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell_settings.h"
#include "base/options.h"
#include "base/settings_location.h"
#include "formats/convert_settings.h"
#include "print/print_settings.h"
#include "tests/support/test_files.h"

namespace {

class SettingsOwnersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSettings() = SettingsLocation{TestPath("bin/QUILLON.INI"), "Quillon for Windows"};
  }

  static std::vector<std::string> KeysOf(const std::string& text) {
    std::vector<std::string> keys;
    std::size_t pos = 0;
    while (pos < text.size()) {
      const std::size_t end = text.find("\r\n", pos);
      const std::string line = text.substr(pos, end - pos);
      pos = end + 2;
      const auto eq = line.find('=');
      if (eq != std::string::npos) keys.push_back(line.substr(0, eq));
    }
    return keys;
  }
};

TEST_F(SettingsOwnersTest, ExitWritesEveryKeyOnceInTheOrderOfTheExitSteps) {
  ReadShellSettings();
  ASSERT_TRUE(StartSubsystems());
  SaveSettings();
  const std::string text = ReadFileText(ProgramSettings().file);
  EXPECT_EQ(text.rfind("\r\n[Quillon for Windows]\r\n", 0), 0u);
  const std::vector<std::string> expected = {
      // filter settings
      "Dithering", "PaletteSub", "PalPalBits", "PalMemBits", "ColSepRed", "ColSepGreen", "ColSepBlue",
      "GrayRed", "GrayGreen", "GrayBlue", "ColDepthColors", "RGBGraytoRGB", "RGBGrayColors", "Matrix",
      "MatBright", "MatDenominator", "MatStdFilter", "BrightBright", "BrightContrast", "BrightLinear",
      "BrightTresholt", "BrightFilter", "BrightFilterSteps", "BrightInvert",
      // save and convert settings
      "ConvertFormat", "ConvertCompressed", "ConvertExpanded", "ConvertMotorola", "ConvertMultiStrip",
      "ConvertPaletteBGR",
      // scan parameters and the scanner connection
      "ScanColor", "ScanResX", "ScanResY", "ScanZoomX", "ScanZoomY", "ScanQuickOfsX", "ScanQuickOfsY",
      "ScanQuickSizeX", "ScanQuickSizeY", "ScanFullOfsX", "ScanFullOfsY", "ScanFullSizeX", "ScanFullSizeY",
      "ScanDataFormat", "ScanSequence", "ScanHalfToning", "ScanBrightness", "ScanGammaCorrection",
      "ScanColorCorrection", "ScanParameters", "ScanDevice", "ScanDeviceType", "ScanBaudRate", "ScanParity",
      "ScanStopBits",
      // options
      "ScanQuickColor", "DisplayTechnique", "KeepDIB", "CloseMenuAfterFullScan", "CloseViewAfterFullScan",
      "InitScannerBeforeQuickScan", "InitScannerBeforeFullScan", "MultitaskScan", "MultitaskFileIO",
      "MultitaskFilter", "MultitaskPrint",
      // print settings
      "PrintHorizontal", "PrintLeft", "PrintRight", "PrintVertical", "PrintTop", "PrintBottom", "PrintSize",
      "PrintScale",
      // the shell's own
      "QuickViewWindow", "OverViewWindow", "MainWindow", "DefaultFile", "SystemUnit", "UpdatePalette",
      "UpdateColors", "ShowFullView"};
  EXPECT_EQ(KeysOf(text), expected);
  EXPECT_NE(text.find("\r\nPrintScale=100.0000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nDefaultFile=NONAME.PDF\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nMainWindow=0,0,0,0\r\n"), std::string::npos);
}

TEST_F(SettingsOwnersTest, ValuesSurviveARestartAndOtherContentIsDropped) {
  WriteFileText(ProgramSettings().file,
                "[Quillon for Windows]\r\nMultitaskFileIO=10\r\nMultitaskFilter=1\r\nConvertFormat=4\r\n"
                "PrintLeft=1.25\r\nMainWindow=-20,10,700,500\r\nDefaultFile=C:\\BILDER\\A.PDF\r\n"
                "Unknown=1\r\n[Other]\r\nX=1\r\n");
  ReadShellSettings();
  ASSERT_TRUE(StartSubsystems());
  EXPECT_EQ(ProgramOptions().MultitaskFileIO, 10);
  EXPECT_EQ(ProgramOptions().MultitaskFilter, 1);
  EXPECT_EQ(ProgramConvertSettings().ConvertFormat, 4);
  EXPECT_FLOAT_EQ(ProgramPrintSettings().PrintLeft, 1.25f);
  EXPECT_EQ(ProgramShellSettings().MainWindow.left, -20);
  EXPECT_EQ(ProgramShellSettings().DefaultFile, "C:\\BILDER\\A.PDF");

  SaveSettings();
  const std::string text = ReadFileText(ProgramSettings().file);
  EXPECT_NE(text.find("\r\nMultitaskFileIO=10\r\nMultitaskFilter=1\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nPrintLeft=1.2500\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nMainWindow=-20,10,700,500\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Unknown"), std::string::npos);
  EXPECT_EQ(text.find("[Other]"), std::string::npos);
}

TEST_F(SettingsOwnersTest, TheSettingsFileFollowsTheProgramPathOrWinIni) {
  EXPECT_EQ(SettingsFilePath("Quillon for Windows"), TestPath("bin/QUILLON.INI"));
  WriteFileText(TestPath("WIN.INI"), "[Quillon for Windows]\nOptions=C:\\X\\Y.INI\n");
  EXPECT_EQ(SettingsFilePath("Quillon for Windows"), "C:\\X\\Y.INI");
}

TEST_F(SettingsOwnersTest, AnUnwritableSettingsFileIsLeftAloneSilently) {
  ProgramSettings().file = TestPath("no/such/folder/QUILLON.INI");
  ReadShellSettings();
  ASSERT_TRUE(StartSubsystems());
  SaveSettings();
  EXPECT_FALSE(PathExists(ProgramSettings().file));
}

}  // namespace
