// The quick-area dialog through the test driver: the sizes offered on a bed, portrait and
// landscape, where the area starts, the whole bed and the full-scan area, the unit of its
// displays, and what "Ok", a double click and "Abbruch" do to both areas.
#include <gtest/gtest.h>

#include <functional>

#include "platform/user/user.h"
#include "resources/scan_ids.h"
#include "scan/scan_settings.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/dialogs/scan_dialog_support.h"
#include "tests/support/list_entries.h"

namespace {

using Texts = std::vector<std::string>;

bool Checked(int button) { return IsDlgButtonChecked(ProgramDriver::ActiveWindow(), button) != 0; }
bool Enabled(int control) { return IsWindowEnabled(ProgramDriver::Control(control)) != 0; }

// The list's entry, clicked (or double-clicked) as the user does.
ProgramDriver& Choose(ProgramDriver& driver, const std::string& name) {
  return driver.Then([name] { ClickNow(EntryPoint(kQuickAreaPresetList, name)); });
}

ProgramDriver& OpenQuickArea(ProgramDriver& driver) {
  return WaitForWindow(driver.Click(kScanQuickAreaButton), "Quick Scan Area ...");
}

std::function<void()> Shows(const char* offset, const char* size) {
  return [=] {
    EXPECT_EQ(ProgramDriver::ControlText(kQuickAreaOffset), offset);
    EXPECT_EQ(ProgramDriver::ControlText(kQuickAreaSize), size);
  };
}

class QuickAreaTest : public ScanDialogTest {};

TEST_F(QuickAreaTest, OffersTheSizesThatFitTheBedInTheirOrientations) {
  WriteSettings("SystemUnit=1\r\n");
  AttachScanner();  // a bed of 8.42 x 11.6 inch
  OpenScanDialog(driver_);
  EnterField(driver_, kScanQuickOffsetXField, "3");
  OpenQuickArea(driver_).Expect([] {
    // DIN A4 is 11.69 inch high: it fits neither way.
    EXPECT_EQ(ListEntries(kQuickAreaPresetList),
              (Texts{"DIN A6", "DIN A5", "Foto 7x10", "Foto 9x13", "Foto 10x15", "Foto 13x18"}));
    EXPECT_EQ(SelectedEntry(kQuickAreaPresetList), "");
    EXPECT_FALSE(Enabled(kQuickAreaPortrait));
    EXPECT_FALSE(Enabled(kQuickAreaLandscape));
    EXPECT_TRUE(Checked(kQuickAreaPortrait));
    Shows("3.000 x 0.000 inch", "5.420 x 11.600 inch")();
  });
  // 5.85 inch is wider than the 5.42 the bed leaves beside the offset: the area starts at the
  // bed's corner. DIN A5 fits both ways.
  Choose(driver_, "DIN A5").Expect([] {
    EXPECT_TRUE(Enabled(kQuickAreaPortrait));
    EXPECT_TRUE(Enabled(kQuickAreaLandscape));
    Shows("0.000 x 0.000 inch", "5.846 x 8.268 inch")();
  });
  driver_.Click(kQuickAreaLandscape).Expect([] {
    EXPECT_TRUE(Checked(kQuickAreaLandscape));
    EXPECT_FALSE(Checked(kQuickAreaPortrait));
    Shows("0.000 x 0.000 inch", "8.268 x 5.846 inch")();
  });
  // A photo that fits beside the offset starts there, turned as chosen.
  Choose(driver_, "Foto 7x10").Expect(Shows("3.000 x 0.000 inch", "4.134 x 2.913 inch"));
  driver_.Click(kQuickAreaPortrait).Expect(Shows("3.000 x 0.000 inch", "2.913 x 4.134 inch"));
  driver_.Click(kQuickAreaMaximum).Expect([] {
    EXPECT_EQ(SelectedEntry(kQuickAreaPresetList), "");
    EXPECT_FALSE(Enabled(kQuickAreaPortrait));
    EXPECT_FALSE(Enabled(kQuickAreaLandscape));
    Shows("0.000 x 0.000 inch", "8.420 x 11.600 inch")();
  });
  driver_.Click(IDCANCEL).Expect([] {
    const ScanSettings& s = ProgramScanSettings();
    EXPECT_EQ(s.quickOffsetX, 3.0f);
    EXPECT_FLOAT_EQ(s.quickWidth, 5.42f);
  });
  driver_.Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(QuickAreaTest, OnALargerBedDinA4FitsOnlyUpright) {
  WriteSettings("SystemUnit=1\r\n");
  AttachScanner("bed=3400x4680");  // 8.5 x 11.7 inch
  OpenScanDialog(driver_);
  OpenQuickArea(driver_).Expect([] { EXPECT_EQ(ListEntries(kQuickAreaPresetList).size(), 7u); });
  Choose(driver_, "DIN A4").Expect([] {
    EXPECT_TRUE(Enabled(kQuickAreaPortrait));
    EXPECT_FALSE(Enabled(kQuickAreaLandscape));
    EXPECT_TRUE(Checked(kQuickAreaPortrait));
    Shows("0.000 x 0.000 inch", "8.268 x 11.693 inch")();
  });
  // Landscape chosen for DIN A5, then DIN A4: it can only stand upright.
  Choose(driver_, "DIN A5");
  driver_.Click(kQuickAreaLandscape);
  Choose(driver_, "DIN A4").Expect([] {
    EXPECT_TRUE(Checked(kQuickAreaPortrait));
    Shows("0.000 x 0.000 inch", "8.268 x 11.693 inch")();
  });
  // Ok: the quick-scan area, and the full-scan area through its own rules (on the bed at the
  // dialog's 100 dpi).
  driver_.Click(IDOK);
  WaitForWindow(driver_, "Scannen").Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kScanQuickWidthField), "8.268");
    EXPECT_EQ(ProgramDriver::ControlText(kScanQuickHeightField), "11.693");
    EXPECT_EQ(ProgramDriver::ControlText(kScanFullWidthField), "8.268");
    EXPECT_EQ(ProgramDriver::ControlText(kScanFullHeightField), "11.693");
    EXPECT_EQ(ProgramDriver::ControlText(kScanPixelWidthField), "826");
  });
  driver_.Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(QuickAreaTest, TheFullScanAreaADoubleClickAndTheUnitOfTheDisplays) {
  WriteSettings();
  AttachScanner();
  OpenScanDialog(driver_);
  EnterField(driver_, kScanFullOffsetXField, "25,4");
  EnterField(driver_, kScanFullWidthField, "50.8");
  EnterField(driver_, kScanFullHeightField, "76.2");
  OpenQuickArea(driver_);
  driver_.Click(kQuickAreaAsFullScan).Expect(Shows("25.40 x 0.00 mm", "50.80 x 76.20 mm"));
  // A click on a display changes the unit, here and in the scan dialog.
  driver_.Click(kQuickAreaSize).Expect([] {
    Shows("1.000 x 0.000 inch", "2.000 x 3.000 inch")();
    HWND scan = ProgramDriver::TopLevelWindow("Scannen");
    EXPECT_EQ(ProgramDriver::Text(GetDlgItem(scan, kScanFullWidthUnit)), "inch");
    EXPECT_EQ(ProgramDriver::Text(GetDlgItem(scan, kScanFullWidthField)), "2.000");
  });
  driver_.Click(kQuickAreaOffset).Expect(Shows("72.0 x 0.0 pt", "144.0 x 216.0 pt"));
  driver_.Click(kQuickAreaOffset).Click(IDOK);
  WaitForWindow(driver_, "Scannen").Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kScanQuickOffsetXField), "25.40");
    EXPECT_EQ(ProgramDriver::ControlText(kScanQuickWidthField), "50.80");
    EXPECT_EQ(ProgramDriver::ControlText(kScanQuickHeightField), "76.20");
  });
  // A double click on a size is its Ok.
  OpenQuickArea(driver_).Then([] { DoubleClickNow(EntryPoint(kQuickAreaPresetList, "Foto 9x13")); });
  WaitForWindow(driver_, "Scannen").Expect([] {
    const ScanSettings& s = ProgramScanSettings();
    EXPECT_FLOAT_EQ(s.quickWidth, 3.5433071f);
    EXPECT_FLOAT_EQ(s.quickHeight, 5.0f);
    EXPECT_FLOAT_EQ(s.fullWidth, 3.5433071f);
    EXPECT_FLOAT_EQ(s.quickOffsetX, 1.0f);
  });
  driver_.Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

}  // namespace
