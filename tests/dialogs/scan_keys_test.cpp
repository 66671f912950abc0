// The scan dialog and the quick-area dialog worked by the keyboard alone: Tab and Shift+Tab round
// every control in the order of the layout, the letters of the labels, the arrows in the closed
// lists (which refill the lists that depend on them) and on the scroll bars, Space on the buttons,
// Enter and Esc. (Typed numbers left by Tab: scan_dialog_test.cpp.)
#include <gtest/gtest.h>

#include "platform/user/user.h"
#include "resources/scan_ids.h"
#include "scan/scan_settings.h"
#include "tests/app/dialog_keys_support.h"
#include "tests/dialogs/scan_dialog_support.h"
#include "tests/support/list_entries.h"

namespace {

using Texts = std::vector<std::string>;

// Queues key presses and checks on driver_, and lets Run() play them against the program; a line
// in a test body only adds a step, so the checks inside Expect run later, each after the keys
// queued before it. The settings text and the scanner have to be in place before the dialog is
// opened. Each script closes the scan dialog with Esc before it quits, and the program's exit
// value and the driver's own report are looked at last.
class ScanKeys : public ScanDialogTest {};

// Without a quick-scan image "Übersicht" is grey and Tab passes it by.
const std::vector<int> kScanTabs = {kScanColourList,
                                    kScanDataFormatList,
                                    kScanSequenceList,
                                    kScanHalftoningList,
                                    kScanColourCorrectionList,
                                    kScanGammaList,
                                    kScanBrightnessBar,
                                    kScanBrightnessField,
                                    kScanResolutionXBar,
                                    kScanResolutionXField,
                                    kScanResolutionYBar,
                                    kScanResolutionYField,
                                    kScanZoomXBar,
                                    kScanZoomXField,
                                    kScanZoomYBar,
                                    kScanZoomYField,
                                    kScanPixelWidthField,
                                    kScanPixelHeightField,
                                    kScanQuickOffsetXField,
                                    kScanQuickOffsetXUnit,
                                    kScanQuickOffsetYField,
                                    kScanQuickOffsetYUnit,
                                    kScanQuickWidthField,
                                    kScanQuickWidthUnit,
                                    kScanQuickHeightField,
                                    kScanQuickHeightUnit,
                                    kScanFullOffsetXField,
                                    kScanFullOffsetXUnit,
                                    kScanFullOffsetYField,
                                    kScanFullOffsetYUnit,
                                    kScanFullWidthField,
                                    kScanFullWidthUnit,
                                    kScanFullHeightField,
                                    kScanFullHeightUnit,
                                    kScanQuickAreaButton,
                                    kScanQuickScanButton,
                                    kScanFullScanButton,
                                    kScanLoadButton,
                                    kScanSaveButton,
                                    kScanHelpButton,
                                    IDCANCEL};

// A letter searches on from the control that has the focus, so the order of the pairs matters.
// After the second X the focus is on the full-scan X offset, hence Y finds the full-scan field
// first and only then comes round to the quick-scan one; B, pressed from there, finds the
// quick-scan width first.
TEST_F(ScanKeys, TheScanDialogGoesRoundByTabAndItsLetters) {
  // In colour the label of the data formats is "&RGB-Farben"; in gray it is "Graustufen", which
  // has no letter, and Alt+R would not lead to that list.
  WriteSettings("ScanColor=1\r\n");
  AttachScanner();
  OpenScanDialog(driver_);
  // The list must hold each enabled control at its place in the layout; a control added to the
  // dialog or moved in it needs the same change there.
  ScriptTabRound(driver_, kScanTabs);
  // The letters that two labels share go round them.
  ScriptLetters(driver_, {{'R', kScanDataFormatList},
                          {'A', kScanSequenceList},
                          {'T', kScanHalftoningList},
                          {'K', kScanColourCorrectionList},
                          {'G', kScanGammaList},
                          {'H', kScanBrightnessBar},
                          {'H', kScanQuickHeightField},
                          {'H', kScanFullHeightField},
                          {'X', kScanQuickOffsetXField},
                          {'X', kScanFullOffsetXField},
                          {'Y', kScanFullOffsetYField},
                          {'Y', kScanQuickOffsetYField},
                          {'B', kScanQuickWidthField},
                          {'B', kScanFullWidthField},
                          {'F', kScanColourList}});
  // Space on a unit button changes the unit of all of them once.
  driver_.PressWith(VK_MENU, 'X')
      .Press(VK_TAB)
      .Press(VK_SPACE)
      .Expect([] {
        // Tab went from the X offset field to the unit button beside it, and Space left the focus
        // there.
        EXPECT_EQ(FocusId(), kScanQuickOffsetXUnit);
        // The button read here is the one of the full-scan height, not the one pressed, which
        // shows that the unit is common to all the fields.
        EXPECT_EQ(ProgramDriver::ControlText(kScanFullHeightUnit), "inch");
      })
      .Press(VK_ESCAPE);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  // A check that the script never reached reports nothing by itself, so this line is what fails
  // when the script stops halfway.
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// The arrow changes the choice without opening the list, and each change takes effect at once: the
// label, the dependent lists and the settings are read while the dialog is still open.
TEST_F(ScanKeys, TheArrowsInTheClosedListsRefillTheListsThatDependOnThem) {
  // Gray is the starting point, so that one Down in the colour list is a real change to colour.
  WriteSettings("ScanColor=0\r\nScanDataFormat=1\r\n");
  AttachScanner();  // class B, level 3
  OpenScanDialog(driver_)
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kScanDataFormatLabel), "Graustufen"); })
      .PressWith(VK_MENU, 'F')
      .Press(VK_DOWN)  // "farbig": RGB colours, line by line, the colour corrections
      .Expect([] {
        EXPECT_EQ(FocusId(), kScanColourList);
        EXPECT_EQ(ProgramScanSettings().colour, 1);
        // The label has gained its letter with the change to colour; the Alt+R that follows
        // depends on it.
        EXPECT_EQ(ProgramDriver::ControlText(kScanDataFormatLabel), "&RGB-Farben");
        EXPECT_EQ(ComboSelection(kScanSequenceList), "zeilenweise");
        // The whole list is compared, so an entry left over from gray, a missing one or another
        // order fails.
        EXPECT_EQ(ComboEntries(kScanColourCorrectionList),
                  (Texts{"Monitor", "Nadeldrucker", "Thermodrucker", "Tintendrucker"}));
      })
      .PressWith(VK_MENU, 'R')
      .Press(VK_DOWN)
      .Press(VK_DOWN)  // three bits: no halftoning
      .Expect([] {
        EXPECT_EQ(ProgramScanSettings().dataFormat, 3);
        EXPECT_EQ(ComboEntries(kScanHalftoningList), (Texts{"aus"}));
      })
      .Press(VK_ESCAPE);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(ScanKeys, AScrollBarWithTheFocusMovesByTheArrowsAndShowsItsValue) {
  // The bar starts at its upper end: Left gives 2, the first Right gives 3 again, and the second
  // Right has to leave it at 3.
  WriteSettings("ScanBrightness=3\r\n");
  AttachScanner();
  // H belongs to three labels; from the focus of a newly opened dialog the brightness bar is the
  // first of them.
  OpenScanDialog(driver_).PressWith(VK_MENU, 'H');
  driver_.Expect([] { EXPECT_EQ(FocusId(), kScanBrightnessBar); })
      .Press(VK_LEFT)
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kScanBrightnessField), "2"); })
      .Press(VK_RIGHT)
      .Press(VK_RIGHT)  // not beyond 3
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kScanBrightnessField), "3"); })
      .Press(VK_ESCAPE);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(ScanKeys, TheQuickAreaDialogIsWorkedByTabArrowsSpaceAndEnter) {
  // The unit is inch from the start, which the sizes expected below rely on; Space later turns it
  // to pt.
  WriteSettings("SystemUnit=1\r\n");
  AttachScanner();  // a bed of 8.42 x 11.6 inch
  OpenScanDialog(driver_).PressWith(VK_SHIFT, VK_TAB);
  // The first Shift+Tab goes from the colour list back round to the last control, Cancel. Six more
  // pass Help, Save, Load, Full-Scan and Quick-Scan and stop on the quick-area button, seven steps
  // in all.
  for (int k = 0; k < 6; ++k) driver_.PressWith(VK_SHIFT, VK_TAB);
  driver_.Expect([] { EXPECT_EQ(FocusId(), kScanQuickAreaButton); }).Press(VK_SPACE);
  // The keys that follow are meant for the new dialog, so the script waits until it is there.
  WaitForWindow(driver_, "Quick Scan Area ...");
  // Both orientations are grey until a size is chosen.
  ScriptTabRound(driver_, {kQuickAreaPresetList, kQuickAreaOffset, kQuickAreaSize, kQuickAreaMaximum,
                           kQuickAreaAsFullScan, IDOK, IDCANCEL, kQuickAreaHelpButton});
  driver_
      .Press(VK_DOWN)  // "DIN A6"
      .Expect([] {
        // These are 105 x 148.5 mm, upright.
        EXPECT_EQ(ProgramDriver::ControlText(kQuickAreaSize), "4.134 x 5.846 inch");
        // A size has been chosen, so the orientations can be used from here on; the Tab round
        // above had to leave them out.
        EXPECT_TRUE(IsWindowEnabled(ProgramDriver::Control(kQuickAreaLandscape)));
      })
      .PressWith(VK_MENU, 'Q')
      .Expect([] {
        // The letter both moves the focus to the button and chooses it, which swaps width and
        // height.
        EXPECT_EQ(FocusId(), kQuickAreaLandscape);
        EXPECT_EQ(ProgramDriver::ControlText(kQuickAreaSize), "5.846 x 4.134 inch");
      })
      .PressWith(VK_MENU, 'H')
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kQuickAreaSize), "4.134 x 5.846 inch"); })
      .Press(VK_DOWN)  // the arrow in the group turns it round again
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kQuickAreaSize), "5.846 x 4.134 inch"); })
      .Press(VK_TAB)
      .Expect([] { EXPECT_EQ(FocusId(), kQuickAreaOffset); })
      .Press(VK_SPACE)  // the unit: pt
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kQuickAreaSize), "420.9 x 297.6 pt"); })
      .Press(VK_RETURN);
  WaitForWindow(driver_, "Scannen").Expect([] {
    // The setting stays in inches although the dialog last showed pt: 5.846 inch x 72 is the 420.9
    // pt seen above. The width is the longer side because landscape was chosen last.
    EXPECT_NEAR(ProgramScanSettings().quickWidth, 5.846f, 0.001f);
    EXPECT_EQ(FocusId(), kScanQuickAreaButton);
  });
  driver_.Press(VK_ESCAPE);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

}  // namespace
