// The scan dialog's "Sichern ..." and "Laden ...": an SCN file holds the dialog's settings and
// gives them back; an existing file is replaced only when the user agrees; a file that cannot be
// written is reported; a file with values no scanner takes is brought within the scanner before
// anything divides by them or sends them.
#include <gtest/gtest.h>

#include "platform/user/user.h"
#include "resources/scan_ids.h"
#include "scan/quick_scan.h"
#include "scan/scan_settings.h"
#include "scanner/scanner_state.h"
#include "shell/shell_state.h"
#include "tests/dialogs/scan_dialog_support.h"
#include "tests/support/list_entries.h"
#include "tests/support/test_files.h"

namespace {

constexpr const char* kSaved =
    "\r\n[Quillon for Windows]\r\n"
    "ScanColor=1\r\nScanResX=200\r\nScanResY=100\r\nScanZoomX=100\r\nScanZoomY=100\r\n"
    "ScanQuickOfsX=0.0000\r\nScanQuickOfsY=0.0000\r\nScanQuickSizeX=8.4200\r\nScanQuickSizeY=11.6000\r\n"
    "ScanFullOfsX=0.0000\r\nScanFullOfsY=1.2500\r\nScanFullSizeX=3.0000\r\nScanFullSizeY=0.0000\r\n"
    "ScanDataFormat=4\r\nScanSequence=1\r\nScanHalfToning=0\r\nScanBrightness=0\r\n"
    "ScanGammaCorrection=0\r\nScanColorCorrection=0\r\n";

ProgramDriver& SaveAs(ProgramDriver& driver, const std::string& name) {
  driver.Click(kScanSaveButton);
  return WaitForWindow(driver, "Scanparameter speichern unter ...").Type(name).Press(VK_RETURN);
}

ProgramDriver& Load(ProgramDriver& driver, const std::string& name) {
  driver.Click(kScanLoadButton);
  return WaitForWindow(WaitForWindow(driver, "Scanparameter laden ...").Type(name).Press(VK_RETURN),
                       "Scannen");
}

TEST_F(ScanDialogTest, AnScnFileKeepsTheSettingsAndGivesThemBack) {
  WriteSettings("SystemUnit=1\r\n");
  AttachScanner();
  WriteFileText(TestPath("FILE"), "not a folder");
  OpenScanDialog(driver_);
  EnterField(driver_, kScanResolutionXField, "200");
  ChooseEntry(driver_, kScanColourList, 0, 1);      // farbig, line by line on this B3 scanner
  ChooseEntry(driver_, kScanDataFormatList, 0, 3);  // 4096 colours: 4 bits
  EnterField(driver_, kScanFullWidthField, "3");
  EnterField(driver_, kScanFullOffsetYField, "1,25");
  SaveAs(driver_, "A.SCN");
  WaitForWindow(driver_, "Scannen").Expect([] {
    EXPECT_EQ(ReadFileText(TestPath("A.SCN")), kSaved);
    EXPECT_EQ(ScanParametersPath(), TestPath("A.SCN"));
  });

  // Other settings, then the file's again.
  EnterField(driver_, kScanResolutionXField, "300");
  ChooseEntry(driver_, kScanColourList, 1, 0);
  EnterField(driver_, kScanFullWidthField, "1");
  Load(driver_, "A.SCN").Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kScanResolutionXField), "200");
    EXPECT_EQ(ComboSelection(kScanColourList), "farbig");
    EXPECT_EQ(ComboSelection(kScanDataFormatList), "4096");
    EXPECT_EQ(ComboSelection(kScanSequenceList), "zeilenweise");
    EXPECT_EQ(ProgramDriver::ControlText(kScanFullWidthField), "3.000");
    EXPECT_EQ(ProgramDriver::ControlText(kScanFullOffsetYField), "1.250");
    EXPECT_EQ(ProgramDriver::ControlText(kScanPixelWidthField), "600");  // 3 inch at 200 dpi
  });

  // An existing file is replaced only with the user's Yes.
  EnterField(driver_, kScanResolutionXField, "150");
  SaveAs(driver_, "A.SCN");
  driver_.When("the question", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "Die Ausgabedatei existiert schon. Überschreiben?");
      })
      .Answer(IDNO);
  WaitForWindow(driver_, "Scannen").Expect([] { EXPECT_EQ(ReadFileText(TestPath("A.SCN")), kSaved); });

  // A file that cannot be made: its folder is a file.
  SaveAs(driver_, "FILE/B.SCN");
  ExpectMessage(driver_, "Fehler beim Anlegen der Datei\n" + TestPath("FILE/B.SCN") + ".");
  WaitForWindow(driver_, "Scannen").Expect([] { EXPECT_EQ(ScanParametersPath(), TestPath("A.SCN")); });
  driver_.Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_NE(
      ReadFileText(TestPath("bin/QUILLON.INI")).find("\r\nScanParameters=" + TestPath("A.SCN") + "\r\n"),
      std::string::npos);
}

TEST_F(ScanDialogTest, AnScnFileWithValuesNoScannerTakesIsBroughtWithinTheScanner) {
  WriteSettings("SystemUnit=1\r\n");
  AttachScanner("level=2");  // B2: colours up to blue, no colour correction, brightness -3 to 3
  WriteFileText(
      TestPath("ODD.SCN"),
      "\r\n[Quillon for Windows]\r\nScanColor=9\r\nScanResX=9000\r\nScanResY=-5\r\nScanZoomX=0\r\n"
      "ScanZoomY=900\r\nScanQuickOfsX=nan\r\nScanQuickOfsY=-2\r\nScanQuickSizeX=0\r\nScanQuickSizeY=0\r\n"
      "ScanFullOfsX=1e30\r\nScanFullOfsY=inf\r\nScanFullSizeX=-3\r\nScanFullSizeY=50\r\n"
      "ScanDataFormat=0\r\nScanSequence=7\r\nScanHalfToning=-1\r\nScanBrightness=-9\r\n"
      "ScanGammaCorrection=12\r\nScanColorCorrection=5\r\n");
  OpenScanDialog(driver_);
  Load(driver_, "ODD.SCN").Expect([] {
    struct Shown {
      int control;
      const char* text;
    } shown[] = {
        {kScanResolutionXField, "400"},    {kScanResolutionYField, "50"},   {kScanZoomXField, "50"},
        {kScanZoomYField, "200"},          {kScanBrightnessField, "-3"},    {kScanQuickOffsetXField, "0.000"},
        {kScanQuickOffsetYField, "0.000"}, {kScanQuickWidthField, "0.010"}, {kScanQuickHeightField, "0.010"},
        {kScanFullOffsetYField, "0.000"},  {kScanFullWidthField, "0.000"},
    };
    for (const Shown& s : shown) EXPECT_EQ(ProgramDriver::ControlText(s.control), s.text) << s.control;
    EXPECT_EQ(ComboSelection(kScanColourList), "blau");
    EXPECT_EQ(ComboSelection(kScanDataFormatList), "2");
    EXPECT_EQ(ComboSelection(kScanSequenceList), "seitenweise");
    EXPECT_EQ(ComboSelection(kScanHalftoningList), "aus");
    EXPECT_EQ(ComboSelection(kScanGammaList), "Drucker C");
    EXPECT_EQ(ComboSelection(kScanColourCorrectionList), "aus");
    const ScanSettings& s = ProgramScanSettings();
    EXPECT_GE(s.fullOffsetX, 0.0f);
    EXPECT_LE(s.fullOffsetX, 8.42f);
    EXPECT_LE(s.fullHeight, 11.6f);
  });
  // The Quick-Scan of that area works: a tiny area at the highest resolution, on the bed.
  driver_.Click(kScanQuickScanButton)
      .When("the quick view", [] { return IsWindow(Shell().quickView); })
      .Expect([this] {
        EXPECT_TRUE(QuickScanImage().imagePresent);
        const ScannerSetup& q = RequestedSetup();
        EXPECT_EQ(q.resolutionX, 400);
        EXPECT_GE(q.offsetX, 0);
        EXPECT_GE(q.offsetY, 0);
        EXPECT_GT(q.width, 0);
        EXPECT_GT(q.height, 0);
        EXPECT_EQ(Scanner().Setup().brightness, -3);
      });
  driver_.Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

}  // namespace
