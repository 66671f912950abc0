// The main window's dialogs worked by the keyboard alone, as the program runs them: opened from
// the menu by Alt and letters, Tab and Shift+Tab round all their controls in the order of the
// layout, the letters of the labels, the arrows in the radio groups, Space and Esc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/options.h"
#include "formats/convert_settings.h"
#include "platform/user/user.h"
#include "print/print_settings.h"
#include "resources/app_ids.h"
#include "resources/formats_ids.h"
#include "resources/print_ids.h"
#include "resources/scanner_ids.h"
#include "scanner/connection_settings.h"
#include "shell/shell_state.h"
#include "tests/app/dialog_keys_support.h"
#include "tests/app/viewer_support.h"
#include "tests/printer/test_destination.h"
#include "tests/support/test_files.h"

namespace {

void WaitForMainWindow(ProgramDriver& driver) {
  driver.When("the main window", [] { return ProgramDriver::ActiveWindow() == Shell().mainWindow; });
}

void Quit(ProgramDriver& driver) {
  WaitForMainWindow(driver);
  driver.PressWith(VK_MENU, 'D').Type("b");
}

TEST(DialogKeys, TheOptionsGoRoundByTabAndChangeBySpaceAndArrows) {
  WriteFileText(TestPath("bin/QUILLON.INI"), "[Quillon for Windows]\r\nScanQuickColor=1\r\n");
  ProgramDriver driver;
  driver.PressWith(VK_MENU, 'O').Type("a");
  WaitForActiveCaption(driver, "Optionen ...");
  // The radio group is reached at its checked button, "immer farbig".
  ScriptTabRound(driver, {kOptionsCloseMenu, kOptionsCloseView, kOptionsColour, kOptionsInitBeforeQuickScan,
                          kOptionsInitBeforeFullScan, kOptionsMultitaskScan, kOptionsMultitaskFileIO,
                          kOptionsMultitaskPrint, IDOK, IDCANCEL, kOptionsHelpButton});
  driver
      .Press(VK_SPACE)  // "Scanmenü nach Full-Scan schließen" off
      .Expect([] { EXPECT_EQ(ProgramOptions().CloseMenuAfterFullScan, 0); })
      .Press(VK_TAB)
      .Press(VK_TAB)
      .Press(VK_DOWN)  // "wie im Scanmenü eingestellt"
      .Expect([] {
        EXPECT_EQ(FocusId(), kOptionsAsInScanDialog);
        EXPECT_EQ(ProgramOptions().ScanQuickColor, 2);
      })
      .Press(VK_ESCAPE)  // Abbruch puts both back
      .Expect([] {
        EXPECT_EQ(ProgramOptions().CloseMenuAfterFullScan, 1);
        EXPECT_EQ(ProgramOptions().ScanQuickColor, 1);
      });
  // Enter presses OK and keeps what was changed.
  driver.PressWith(VK_MENU, 'O').Type("a");
  WaitForActiveCaption(driver, "Optionen ...");
  driver.Press(VK_SPACE).Press(VK_RETURN).Expect(
      [] { EXPECT_EQ(ProgramOptions().CloseMenuAfterFullScan, 0); });
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DialogKeys, TheConnectionsPortLetterGoesRoundBothPortGroups) {
  WriteFileText(
      TestPath("bin/QUILLON.INI"),
      "[Quillon for Windows]\r\nScanDevice=2\r\nScanDeviceType=4\r\nScanParity=3\r\nScanStopBits=2\r\n");
  ProgramDriver driver;
  driver.PressWith(VK_MENU, 'O').Type("s");
  WaitForActiveCaption(driver, "Scanner Anschluß ...");
  // No parallel port is chosen: its group is reached at "LPT 1".
  ScriptTabRound(driver,
                 {kConnectionLpt1, kConnectionToshiba, kConnectionCom2, kConnectionParityOdd,
                  kConnectionTwoStopBits, kConnectionBaudRateList, IDOK, IDCANCEL, kConnectionHelpButton});
  driver
      .PressWith(VK_MENU, 'P')  // "&Port" of the serial ports, the next after the focus
      .Expect([] { EXPECT_EQ(FocusId(), kConnectionCom2); })
      .PressWith(VK_MENU, 'P')  // and round to the parallel ports
      .Expect([] { EXPECT_EQ(FocusId(), kConnectionLpt1); })
      .PressWith(VK_MENU, 'Y')
      .Press(VK_UP)  // "Parity Even"
      .PressWith(VK_MENU, 'B')
      .Expect([] {
        EXPECT_EQ(FocusId(), kConnectionBaudRateList);
        EXPECT_EQ(ProgramConnectionSettings().ScanParity, 2);
      })
      .Press(VK_ESCAPE)
      .Expect([] { EXPECT_EQ(ProgramConnectionSettings().ScanParity, 3); });
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DialogKeys, TheAboutBoxClosesByEnterAndByEsc) {
  ProgramDriver driver;
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    driver.PressWith(VK_MENU, 'I').Type("q");
    WaitForActiveCaption(driver, "Über Quillon");
    driver.Expect([] { EXPECT_EQ(FocusId(), IDOK); }).Press(key);
    WaitForMainWindow(driver);
  }
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DialogKeys, TheFileDialogsGoRoundByTabAndTheirListsFillTheName) {
  WritePictureBitmap(TestPath("BILD.BMP"), 60, 40);
  ProgramDriver driver;
  driver.Press(VK_F3);
  WaitForActiveCaption(driver, "Datei öffnen ...");
  ScriptTabRound(driver,
                 {kOpenName, kOpenFiles, kOpenDirectories, IDOK, IDCANCEL, kOpenInfo, kOpenHelpButton});
  ScriptLetters(driver, {{'V', kOpenDirectories}, {'N', kOpenName}, {'D', kOpenFiles}});
  // The arrow in the list of files chooses the picture, and its name goes into the field.
  driver.Press(VK_DOWN).Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kOpenName), "BILD.BMP"); });
  driver.PressWith(VK_MENU, 'I');
  WaitForActiveCaption(driver, "Dateiinformation");
  ScriptTabRound(driver, {kFileInfoPhysicalSize, IDOK, kFileInfoHelpButton});
  driver.Press(VK_ESCAPE);
  WaitForActiveCaption(driver, "Datei öffnen ...");
  // Back on "&Info ...", Enter would press it again: from the name it presses OK.
  driver.Expect([] { EXPECT_EQ(FocusId(), kOpenInfo); }).PressWith(VK_MENU, 'N').Press(VK_RETURN);
  WaitForFileOperation(driver);
  WaitForMainWindow(driver);
  driver.PressWith(VK_MENU, VK_F2);
  WaitForActiveCaption(driver, "Datei speichern unter ...");
  // The bitmap's own format, which has none of the options.
  ScriptTabRound(driver, {kSaveName, kSaveFiles, kSaveDirectories, IDOK, IDCANCEL, kSaveInfo, kSaveHelpButton,
                          kSaveFormatList});
  // The closed format list changes by the arrows, and the name and the options follow it: TIFF
  // of an RGB image takes all but the compression; several strips are chosen.
  driver.PressWith(VK_MENU, 'F').Press(VK_END).Press(VK_UP).Expect([] {
    EXPECT_EQ(ProgramConvertSettings().ConvertFormat, 4);
    EXPECT_EQ(ProgramDriver::ControlText(kSaveName), "BILD.TIF");
  });
  ScriptTabRound(driver, {kSaveFormatList, kSaveExpansionOff, kSaveManyStrips, kSaveOrderFirst, kSaveName,
                          kSaveFiles, kSaveDirectories, IDOK, IDCANCEL, kSaveInfo, kSaveHelpButton});
  ScriptLetters(driver, {{'N', kSaveName},
                         {'D', kSaveFiles},
                         {'V', kSaveDirectories},
                         {'F', kSaveFormatList},
                         {'E', kSaveExpansionOff},
                         {'S', kSaveManyStrips},
                         {'B', kSaveOrderFirst}});
  driver.PressWith(VK_MENU, 'F').Press(VK_DOWN).Expect([] {
    EXPECT_EQ(ProgramConvertSettings().ConvertFormat, 5);
    EXPECT_EQ(ProgramDriver::ControlText(kSaveName), "BILD.TGA");
    EXPECT_EQ(ProgramDriver::ControlText(kSaveOrderGroup), "&Palettenformat");
  });
  driver.Press(VK_ESCAPE);
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DialogKeys, ThePrintDialogsGoRoundByTabAndTheirRadioButtonsOpenTheFields) {
  UseTestPrinter();
  MakeTestPrinterDefault();
  WritePictureBitmap(TestPath("BILD.BMP"), 60, 40);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  driver.PressWith(VK_MENU, 'D').Type("i");
  WaitForActiveCaption(driver, "Druckereinrichtung");
  ScriptTabRound(driver, {201, 202, 203, IDOK, IDCANCEL});
  ScriptLetters(driver, {{'A', 202}, {'F', 203}, {'P', 201}});
  driver.Press(VK_ESCAPE);
  WaitForMainWindow(driver);
  driver.PressWith(VK_MENU, 'D').Type("d");
  WaitForActiveCaption(driver, "Drucken");
  // Centred both ways at 100 %: the margin fields and the scale field are closed.
  ScriptTabRound(driver, {kPrintCentredAcross, kPrintLeftUnit, kPrintRightUnit, kPrintCentredDown,
                          kPrintTopUnit, kPrintBottomUnit, kPrintScale100, IDOK, IDCANCEL, kPrintHelpButton});
  ScriptLetters(driver, {{'V', kPrintCentredDown}, {'S', kPrintScale100}, {'H', kPrintCentredAcross}});
  driver.Press(VK_UP)
      .Press(VK_UP)  // "links" opens the left margin
      .Press(VK_TAB)
      .Expect([] {
        EXPECT_EQ(ProgramPrintSettings().PrintHorizontal, 0);
        EXPECT_EQ(FocusId(), kPrintLeftField);
      })
      .Type("12.7")
      .Press(VK_TAB)
      .Expect([] {
        EXPECT_FLOAT_EQ(ProgramPrintSettings().PrintLeft, 0.5f);
        EXPECT_EQ(FocusId(), kPrintLeftUnit);
      })
      .PressWith(VK_MENU, 'S')
      .Press(VK_DOWN)
      .Press(VK_DOWN)
      .Press(VK_DOWN)
      .Press(VK_DOWN)  // the typed scale opens its field
      .Press(VK_TAB)
      .Expect([] {
        EXPECT_EQ(ProgramPrintSettings().PrintSize, 6);
        EXPECT_EQ(FocusId(), kPrintScaleField);
      })
      .Type("250")
      .Press(VK_ESCAPE)  // leaves the dialog with the typed value taken
      .Expect([] { EXPECT_FLOAT_EQ(ProgramPrintSettings().PrintScale, 250.0f); });
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DialogKeys, TheInformationDialogsGoRoundByTabAndCloseByEnterAndEsc) {
  WritePictureBitmap(TestPath("BILD.BMP"), 60, 40);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  driver.PressWith(VK_MENU, 'I').Type("b");
  WaitForActiveCaption(driver, "Bildinformation");
  ScriptTabRound(driver, {kImageInfoPhysicalSize, IDOK, kImageInfoHelpButton});
  driver.Press(VK_RETURN);
  WaitForMainWindow(driver);
  driver.PressWith(VK_MENU, 'I').Type("l");
  WaitForActiveCaption(driver, "Laufwerke");
  ScriptTabRound(driver, {kDiskInfoDrives, IDOK, kDiskInfoHelpButton});
  driver.Press(VK_ESCAPE);
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DialogKeys, TheHelpSearchGoesRoundByTabAndBackToTheHelpByEsc) {
  WriteFileText(TestPath("bin/QUILLON.HLP"), ReadFileText(SourcePath("resources/quillon.hlp")));
  static constexpr const char* kIndex = "Quillon für Windows - Index";
  ProgramDriver driver;
  driver.Press(VK_F1)
      .Expect([] { EXPECT_EQ(ProgramDriver::HelpTopic(), kIndex); })
      .PressWith(VK_SHIFT, VK_TAB)  // the last link of the index
      .Press(VK_RETURN)
      .Expect([] { EXPECT_NE(ProgramDriver::HelpTopic(), kIndex); })
      .PressWith(VK_MENU, 'Z')
      .Expect([] { EXPECT_EQ(ProgramDriver::HelpTopic(), kIndex); })
      .PressWith(VK_MENU, 'S');
  WaitForActiveCaption(driver, "Suchen");
  ScriptTabRound(driver, {1001, 1002, 1004, IDCANCEL, 1003, IDOK});
  ScriptLetters(driver, {{'H', 1003}, {'S', 1001}});
  driver.Press(VK_ESCAPE)
      .Expect([] { EXPECT_EQ(ProgramDriver::ActiveWindow(), ProgramDriver::HelpWindow()); })
      .Press(VK_ESCAPE)
      .Expect([] { EXPECT_EQ(ProgramDriver::HelpWindow(), nullptr); });
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

}  // namespace
