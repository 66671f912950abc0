// The scan dialog through the test driver, on the real program with the emulated scanner: what its
// lists offer on each scanner class and level, how its fields keep their values within the
// scanner's and the bed's limits, the unit buttons, the identification when it opens, and help.
#include <gtest/gtest.h>

#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/formats_ids.h"
#include "resources/scan_ids.h"
#include "scan/scan_settings.h"
#include "scanner/scanner_state.h"
#include "shell/shell_state.h"
#include "tests/dialogs/scan_dialog_support.h"
#include "tests/support/list_entries.h"
#include "tests/support/test_files.h"

namespace {

using Texts = std::vector<std::string>;

const Texts kGrayLevels = {"2", "4", "8", "16", "32", "64", "128", "256"};
const Texts kColourCounts = {"8", "64", "512", "4096", "32768", "262144", "2097152", "16777216"};
const Texts kGammas = {"Monitor A", "Monitor B", "Drucker A", "Drucker B", "Drucker C"};
const Texts kCorrections = {"Monitor", "Nadeldrucker", "Thermodrucker", "Tintendrucker"};
const Texts kAllHalftones = {"aus", "Typ A", "Typ B", "Typ C"};
const Texts kFewHalftones = {"aus", "Typ A"};
const Texts kNoHalftone = {"aus"};

struct ScannerCase {
  const char* name;
  const char* options;
  const char* newer;  // the class and level of the message about a newer scanner, "" for none
  Texts colours;
  Texts halftonesAtOneBit;
  Texts halftonesAtTwoBits;
  const char* brightness;
  Texts sequencesInColour;  // with "farbig" chosen; only where it is offered
  const char* sequenceInColour;
};

// A3 and B4 are newer scanners: the program says so and treats them as level 3.
const ScannerCase kScanners[] = {
    {"A1", "class=A,level=1", "", {"grau"}, kNoHalftone, kNoHalftone, "0..0", {}, ""},
    {"A2", "class=A,level=2", "", {"grau"}, kAllHalftones, kFewHalftones, "-3..3", {}, ""},
    {"A3", "class=A,level=3", "A3", {"grau"}, kAllHalftones, kFewHalftones, "-3..3", {}, ""},
    {"B1",
     "level=1",
     "",
     {"grau", "farbig"},
     kFewHalftones,
     kFewHalftones,
     "0..0",
     {"seitenweise"},
     "seitenweise"},
    {"B2",
     "level=2",
     "",
     {"grau", "farbig", "rot", "grün", "blau"},
     kAllHalftones,
     kFewHalftones,
     "-3..3",
     {"seitenweise"},
     "seitenweise"},
    {"B3",
     "",
     "",
     {"grau", "farbig", "rot", "grün", "blau"},
     kAllHalftones,
     kFewHalftones,
     "-3..3",
     {"seitenweise", "zeilenweise"},
     "zeilenweise"},
    {"B4",
     "level=4",
     "B4",
     {"grau", "farbig", "rot", "grün", "blau"},
     kAllHalftones,
     kFewHalftones,
     "-3..3",
     {"seitenweise", "zeilenweise"},
     "zeilenweise"},
};

TEST_F(ScanDialogTest, TheListsOfferWhatEachScannerClassAndLevelAllows) {
  WriteSettings();
  for (const ScannerCase& c : kScanners) {
    // As after the connection dialog: the next opening connects to the scanner now attached.
    driver_.Then([this, &c] {
      Connection().linkOpened = false;
      AttachScanner(c.options);
    });
    driver_.Press(VK_F4);
    if (*c.newer)
      ExpectMessage(driver_,
                    std::string("Bei dem angeschlossenen Scanner handelt es sich um\neinen neuen NORVA "
                                "Scanner der Klasse ") +
                        c.newer + ".\nEr wird leider nur eingeschränkt unterstützt.");
    WaitForWindow(driver_, "Scannen");
    driver_.Expect([&c] {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(ComboEntries(kScanColourList), c.colours);
      EXPECT_EQ(ComboSelection(kScanColourList), "grau");
      EXPECT_EQ(ProgramDriver::ControlText(kScanDataFormatLabel), "Graustufen");
      EXPECT_EQ(ComboEntries(kScanDataFormatList), kGrayLevels);
      EXPECT_EQ(ComboSelection(kScanDataFormatList), "2");
      EXPECT_EQ(ComboEntries(kScanSequenceList), Texts{"seitenweise"});
      EXPECT_EQ(ComboEntries(kScanHalftoningList), c.halftonesAtOneBit);
      EXPECT_EQ(ComboSelection(kScanHalftoningList), "aus");
      EXPECT_EQ(ComboEntries(kScanColourCorrectionList), Texts{"aus"});
      EXPECT_EQ(ComboEntries(kScanGammaList), kGammas);
      EXPECT_EQ(ComboSelection(kScanGammaList), "Monitor A");
      EXPECT_EQ(ScrollRange(kScanBrightnessBar), c.brightness);
      EXPECT_EQ(ScrollRange(kScanResolutionXBar), "50..400");
      EXPECT_EQ(ScrollRange(kScanZoomYBar), "50..200");
    });
    // Four gray levels: halftoning types B and C need one bit.
    ChooseEntry(driver_, kScanDataFormatList, 0, 1);
    driver_.Expect([&c] {
      EXPECT_EQ(ComboEntries(kScanHalftoningList), c.halftonesAtTwoBits) << c.name;
      EXPECT_EQ(ProgramScanSettings().dataFormat, 2);
    });
    ChooseEntry(driver_, kScanDataFormatList, 1, 0);
    if (!c.sequencesInColour.empty()) {
      ChooseEntry(driver_, kScanColourList, 0, 1);
      driver_.Expect([&c] {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProgramDriver::ControlText(kScanDataFormatLabel), "&RGB-Farben");
        EXPECT_EQ(ComboEntries(kScanDataFormatList), kColourCounts);
        EXPECT_EQ(ComboEntries(kScanSequenceList), c.sequencesInColour);
        EXPECT_EQ(ComboSelection(kScanSequenceList), c.sequenceInColour);
        EXPECT_EQ(ComboEntries(kScanColourCorrectionList), kCorrections);
        EXPECT_EQ(ComboSelection(kScanColourCorrectionList), "Monitor");
      });
      ChooseEntry(driver_, kScanColourList, 1, 0);
      driver_.Expect([] {
        EXPECT_EQ(ProgramScanSettings().colour, 0);
        EXPECT_EQ(ProgramScanSettings().sequence, 0);
      });
    }
    driver_.Click(IDCANCEL);
  }
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(ScanDialogTest, TheFieldsKeepTheirValuesWithinTheScannersRanges) {
  WriteSettings("SystemUnit=1\r\n");
  AttachScanner("resolutions=100:200:400");
  OpenScanDialog(driver_);
  driver_.Expect([] {
    // The quick-scan area is the whole bed of 3424 x 4640 pixels at 400 dpi, less the columns
    // this model does not scan: 3368 / 400 x 4640 / 400 inch.
    EXPECT_EQ(ProgramDriver::ControlText(kScanQuickOffsetXField), "0.000");
    EXPECT_EQ(ProgramDriver::ControlText(kScanQuickOffsetYField), "0.000");
    EXPECT_EQ(ProgramDriver::ControlText(kScanQuickWidthField), "8.420");
    EXPECT_EQ(ProgramDriver::ControlText(kScanQuickHeightField), "11.600");
    EXPECT_EQ(ProgramDriver::ControlText(kScanResolutionXField), "100");
    EXPECT_EQ(ProgramDriver::ControlText(kScanPixelWidthField), "0");
    EXPECT_EQ(ProgramDriver::ControlText(kScanFileSize), "0");
  });
  struct Typed {
    int field;
    const char* text;
    const char* shown;
  } typed[] = {
      {kScanResolutionXField, "50", "100"},  {kScanResolutionYField, "1200", "400"},
      {kScanZoomXField, "250", "200"},       {kScanZoomXField, "20", "50"},
      {kScanZoomXField, "100", "100"},       {kScanBrightnessField, "-5", "-3"},
      {kScanBrightnessField, "7", "3"},      {kScanBrightnessField, "x", "0"},
      {kScanFullWidthField, "2,5", "2.500"},                                          // a decimal comma
      {kScanFullWidthField, "2", "2.000"},   {kScanFullOffsetXField, "20", "8.320"},  // (840 - 8) / 100
      {kScanFullOffsetXField, "0", "0.000"},
  };
  for (const Typed& t : typed)
    EnterField(driver_, t.field, t.text).Expect([&t] {
      EXPECT_EQ(ProgramDriver::ControlText(t.field), t.shown) << t.field << " " << t.text;
    });
  // Enter takes the value being typed as leaving the field does; the dialog has no default
  // button, and stays.
  driver_
      .Then([] {
        HWND dialog = ProgramDriver::ActiveWindow();
        SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, kScanZoomYField)),
                    TRUE);
      })
      .Type("300")
      .Press(VK_RETURN)
      .Expect([] {
        EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Scannen");
        EXPECT_EQ(ProgramDriver::ControlText(kScanZoomYField), "200");
        EXPECT_EQ(ProgramScanSettings().zoomY, 200);
      });
  EnterField(driver_, kScanZoomYField, "100");
  driver_.Expect([] {
    // The offset cut the width to what the bed left beside it; the width came back with 0.
    EXPECT_EQ(ProgramDriver::ControlText(kScanFullWidthField), "0.080");
    EXPECT_EQ(ProgramScanSettings().brightness, 0);
  });
  // 2 inch at 100 % takes 200 to 800 pixels; typing a pixel width chooses the resolution.
  EnterField(driver_, kScanFullWidthField, "2").Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kScanPixelWidthField), "200");
  });
  EnterField(driver_, kScanPixelWidthField, "1000").Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kScanPixelWidthField), "800");
    EXPECT_EQ(ProgramDriver::ControlText(kScanResolutionXField), "400");
  });
  EnterField(driver_, kScanPixelWidthField, "100").Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kScanPixelWidthField), "200");
    EXPECT_EQ(ProgramDriver::ControlText(kScanResolutionXField), "100");
  });
  // A colour scan of 800 x 1000 pixels at 8 bits: 800 / 8 x 1000 x 8 x 3 bytes.
  ChooseEntry(driver_, kScanColourList, 0, 1);
  driver_.Expect([] { EXPECT_EQ(ComboSelection(kScanSequenceList), "zeilenweise"); });
  ChooseEntry(driver_, kScanDataFormatList, 0, 7);
  EnterField(driver_, kScanResolutionYField, "100");
  EnterField(driver_, kScanFullWidthField, "8");
  EnterField(driver_, kScanFullHeightField, "10").Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kScanPixelWidthField), "800");
    EXPECT_EQ(ProgramDriver::ControlText(kScanPixelHeightField), "1000");
    EXPECT_EQ(ProgramDriver::ControlText(kScanFileSize), "2344");
  });
  // The scroll bars step by one and by ten within the range.
  driver_.Then([] {
    HWND dialog = ProgramDriver::ActiveWindow();
    HWND bar = GetDlgItem(dialog, kScanResolutionXBar);
    SendMessage(dialog, WM_HSCROLL, SB_PAGERIGHT, MAKELONG(0, WindowWord(bar)));
    SendMessage(dialog, WM_HSCROLL, SB_LINELEFT, MAKELONG(0, WindowWord(bar)));
    EXPECT_EQ(ProgramDriver::ControlText(kScanResolutionXField), "109");
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 109);
    SendMessage(dialog, WM_HSCROLL, SB_THUMBPOSITION, MAKELONG(5000, WindowWord(bar)));
    EXPECT_EQ(ProgramDriver::ControlText(kScanResolutionXField), "400");
  });
  driver_.Click(IDCANCEL).Expect([] {
    // Abbruch keeps what was set.
    EXPECT_EQ(ProgramScanSettings().resolutionX, 400);
    EXPECT_EQ(ProgramScanSettings().colour, 1);
  });
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(ScanDialogTest, TheUnitButtonsCycleEveryLengthAndLeavingAFieldUntouchedChangesNothing) {
  WriteSettings();
  AttachScanner();
  OpenScanDialog(driver_);
  // Lengths the fields show rounded: 8.47 mm and 3.33 mm.
  EnterField(driver_, kScanFullOffsetXField, "8,4666");
  EnterField(driver_, kScanQuickOffsetYField, "3.333");
  auto opened = std::make_shared<ScanSettings>();
  driver_.Then([opened] { *opened = ProgramScanSettings(); });
  struct Unit {
    const char* label;
    const char* width;  // 8.42 inch
  } units[] = {{"mm", "213.87"}, {"inch", "8.420"}, {"pt", "606.2"}, {"mm", "213.87"}};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) driver_.Click(i % 2 ? kScanFullHeightUnit : kScanQuickOffsetXUnit);
    driver_.Expect([u = units[i]] {
      for (int unit :
           {kScanQuickOffsetXUnit, kScanQuickOffsetYUnit, kScanQuickWidthUnit, kScanQuickHeightUnit,
            kScanFullOffsetXUnit, kScanFullOffsetYUnit, kScanFullWidthUnit, kScanFullHeightUnit})
        EXPECT_EQ(ProgramDriver::ControlText(unit), u.label);
      EXPECT_EQ(ProgramDriver::ControlText(kScanQuickWidthField), u.width);
    });
  }
  // Tab through all fields: none of them was changed.
  for (int i = 0; i < 40; ++i) driver_.Press(VK_TAB);
  driver_.Expect([opened] {
    const ScanSettings& s = ProgramScanSettings();
    EXPECT_EQ(s.fullOffsetX, opened->fullOffsetX);
    EXPECT_EQ(s.quickOffsetY, opened->quickOffsetY);
    EXPECT_EQ(s.quickWidth, opened->quickWidth);
    EXPECT_EQ(s.quickHeight, opened->quickHeight);
    EXPECT_EQ(s.resolutionX, opened->resolutionX);
    EXPECT_EQ(s.fullWidth, opened->fullWidth);
    EXPECT_EQ(ProgramShellSettings().SystemUnit, 0);
  });
  driver_.Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_NE(ReadFileText(TestPath("bin/QUILLON.INI")).find("\r\nScanQuickSizeX=8.4200\r\n"),
            std::string::npos);
}

TEST_F(ScanDialogTest, TheScannerIsIdentifiedOncePerConnectionAndAFailureEndsTheDialog) {
  WriteSettings();
  AttachScanner("fault=silent");
  driver_.Press(VK_F4);
  ExpectMessage(driver_, "Fehler bei der Initialisierung des Scanners.");
  driver_.Expect([] {
    EXPECT_EQ(ProgramDriver::ActiveWindow(), Shell().mainWindow);
    EXPECT_EQ(ProgramDriver::TopLevelWindow("Scannen"), nullptr);
  });
  driver_.Then([this] { AttachScanner(); });
  OpenScanDialog(driver_);
  auto commands = std::make_shared<std::size_t>();
  driver_.Click(IDCANCEL).Then([this, commands] {
    EXPECT_NE(Scanner().Log().size(), 0u);
    *commands = Scanner().Log().size();
  });
  // The link is open: the second opening asks the scanner nothing.
  OpenScanDialog(driver_);
  driver_.Click(IDCANCEL).Expect([this, commands] { EXPECT_EQ(Scanner().Log().size(), *commands); });
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// The help file beside the program has a topic for each help button of the scan dialogs.
TEST_F(ScanDialogTest, EachHelpButtonShowsItsTopicFromTheHelpFile) {
  const std::string help = ReadFileText(SourcePath("resources/quillon.hlp"));
  WriteFileText(TestPath("bin/QUILLON.HLP"), help);
  WriteSettings();
  AttachScanner();
  // The topic's title, from the program's own help file.
  const auto helpShows = [](const std::string& title) {
    return [title] { EXPECT_EQ(ProgramDriver::HelpTopic(), title); };
  };
  const auto backTo = [](const char* caption) {
    return [caption] { SetActiveWindow(ProgramDriver::TopLevelWindow(caption)); };
  };
  OpenScanDialog(driver_);
  driver_.Click(kScanHelpButton).Expect(helpShows("Scannen")).Then(backTo("Scannen"));
  driver_.Click(kScanLoadButton);
  WaitForWindow(driver_, "Scanparameter laden ...");
  driver_.Click(kOpenHelpButton)
      .Expect(helpShows("Scanparameter laden"))
      .Then(backTo("Scanparameter laden ..."));
  driver_.Click(IDCANCEL).Click(kScanSaveButton);
  WaitForWindow(driver_, "Scanparameter speichern unter ...");
  driver_.Click(kSaveHelpButton)
      .Expect(helpShows("Scanparameter speichern"))
      .Then(backTo("Scanparameter speichern unter ..."));
  driver_.Click(IDCANCEL).Click(kScanQuickAreaButton);
  WaitForWindow(driver_, "Quick Scan Area ...");
  driver_.Click(kQuickAreaHelpButton)
      .Expect(helpShows("Quick Scan Area"))
      .Then(backTo("Quick Scan Area ..."));
  driver_.Click(IDCANCEL).Click(IDCANCEL).Expect([] {
    // The dialog's help goes with it.
    EXPECT_EQ(ProgramDriver::HelpWindow(), nullptr);
  });
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  // The main window's command for the quick view has its topic too.
  EXPECT_NE(help.find("\n#" + std::to_string(kShowQuickViewHelpContext) + " "), std::string::npos);
}

}  // namespace
