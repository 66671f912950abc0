// The driver's device mode and setup dialog: ExtDeviceMode's modes, and the dialog worked by keys
// on a headless desktop, listing what the printer takes.
#include "platform/printer/device_mode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/module.h"
#include "platform/printer/setup_dialog.h"
#include "platform/testing/program_driver.h"
#include "platform/user/user.h"
#include "tests/printer/test_destination.h"
#include "tests/support/list_entries.h"
#include "tests/user/window_test_support.h"

namespace {

// Calls the driver's device mode procedure the way a program does, through the loaded library and
// its export. A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on
// both handles.
class DeviceModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseTestPrinter();
    driver_ = LoadLibrary("TESTPWG.DRV");
    ASSERT_NE(driver_, nullptr);
    extDeviceMode_ = reinterpret_cast<EXTDEVICEMODEPROC>(GetProcAddress(driver_, kExtDeviceModeEntry));
    ASSERT_NE(extDeviceMode_, nullptr);
  }
  void TearDown() override { FreeLibrary(driver_); }

  // Fixes the printer and port, so a test varies only the modes and the flags. The result is a
  // size for mode 0, otherwise IDOK or IDCANCEL, and negative on failure.
  int Call(HWND owner, DEVMODE* out, const DEVMODE* in, WORD mode) {
    return extDeviceMode_(owner, driver_, out, "Test Printer", "port1", in, nullptr, mode);
  }

  HINSTANCE driver_ = nullptr;
  EXTDEVICEMODEPROC extDeviceMode_ = nullptr;
};

TEST_F(DeviceModeTest, CopiesTheDefaultsOrWhatItIsGivenWhereThePrinterTakesIt) {
  // Mode 0 only asks how large a device mode is, so no output is needed.
  EXPECT_EQ(Call(nullptr, nullptr, nullptr, 0), static_cast<int>(sizeof(DEVMODE)));
  DEVMODE out{};
  ASSERT_EQ(Call(nullptr, &out, nullptr, DM_COPY), IDOK);
  EXPECT_STREQ(out.dmDeviceName, "Test Printer");
  EXPECT_EQ(out.dmSize, sizeof(DEVMODE));
  EXPECT_STREQ(out.dmMediaName, "na_letter_8.5x11in");
  EXPECT_EQ(out.dmXResolution, 300);
  EXPECT_EQ(out.dmColor, DMCOLOR_COLOR);

  // Starting from a mode the driver filled in, only the fields changed below differ from the
  // defaults.
  DEVMODE in = out;
  std::strcpy(in.dmMediaName, "iso_a5_148x210mm");
  in.dmXResolution = in.dmYResolution = 150;
  in.dmColor = DMCOLOR_GRAY;
  ASSERT_EQ(Call(nullptr, &out, &in, DM_COPY | DM_MODIFY), IDOK);
  EXPECT_STREQ(out.dmMediaName, "iso_a5_148x210mm");
  EXPECT_EQ(out.dmYResolution, 150);
  EXPECT_EQ(out.dmColor, DMCOLOR_GRAY);
  ASSERT_EQ(Call(nullptr, &out, &in, DM_COPY), IDOK) << "without DM_MODIFY the input is not read";
  EXPECT_STREQ(out.dmMediaName, "na_letter_8.5x11in");

  // Each value is judged by itself: the unknown paper falls back to Letter and 999 dpi to 300,
  // while the gray that the printer does take is kept.
  std::strcpy(in.dmMediaName, "unknown_size");
  in.dmXResolution = 999;
  ASSERT_EQ(Call(nullptr, &out, &in, DM_COPY | DM_MODIFY), IDOK);
  EXPECT_STREQ(out.dmMediaName, "na_letter_8.5x11in");
  EXPECT_EQ(out.dmXResolution, 300);
  EXPECT_EQ(out.dmColor, DMCOLOR_GRAY);

  // Not through Call, which would pass "port1".
  EXPECT_LT(extDeviceMode_(nullptr, driver_, &out, "Test Printer", "", nullptr, nullptr, DM_COPY), 0)
      << "no port, no destination";
}

TEST_F(DeviceModeTest, TheSetupDialogListsWhatThePrinterTakesAndReturnsTheChoice) {
  // This driver plays the user's keys; driver_ is the printer driver library.
  ProgramDriver driver;
  RegisterRecorder();
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  auto setupShown = [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Druckereinrichtung"; };
  driver.When("the setup dialog", setupShown, [] {
    EXPECT_EQ(ProgramDriver::ControlText(kSetupPrinterName), "Test Printer");
    EXPECT_EQ(ComboEntries(kSetupMedia),
              (std::vector<std::string>{"Letter (216 x 279 mm)", "A4 (210 x 297 mm)", "A5 (148 x 210 mm)"}));
    EXPECT_EQ(ComboEntries(kSetupResolution), (std::vector<std::string>{"150 dpi", "300 dpi", "600 dpi"}));
    EXPECT_EQ(ComboEntries(kSetupColor), (std::vector<std::string>{"Schwarzweiß", "Graustufen", "Farbe"}));
    EXPECT_EQ(ComboSelection(kSetupMedia), "Letter (216 x 279 mm)");
  });
  // Each list starts at the printer's default and moves one entry: Letter to A4, then 300 to 600
  // dpi, then up from Farbe to Graustufen. Return confirms all three.
  driver.PressWith(VK_MENU, 'P').Press(VK_DOWN).PressWith(VK_MENU, 'A').Press(VK_DOWN);
  driver.PressWith(VK_MENU, 'F').Press(VK_UP).Press(VK_RETURN);
  DEVMODE out{};
  // The call does not return until the dialog closes, so the keys had to be queued first.
  EXPECT_EQ(Call(owner, &out, nullptr, DM_COPY | DM_PROMPT), IDOK);
  EXPECT_STREQ(out.dmMediaName, "iso_a4_210x297mm");
  EXPECT_EQ(out.dmXResolution, 600);
  EXPECT_EQ(out.dmColor, DMCOLOR_GRAY);

  // Started from that mode, the dialog shows it; cancelled, it leaves the output alone.
  driver.When("the setup dialog again", setupShown, [] {
    EXPECT_EQ(ComboSelection(kSetupMedia), "A4 (210 x 297 mm)");
    EXPECT_EQ(ComboSelection(kSetupResolution), "600 dpi");
    EXPECT_EQ(ComboSelection(kSetupColor), "Graustufen");
  });
  driver.PressWith(VK_MENU, 'P').Press(VK_DOWN).Press(VK_ESCAPE);
  DEVMODE untouched{};
  // A marker: a copied mode would put sizeof(DEVMODE) here, so a 7 that survives shows that
  // cancelling wrote nothing.
  untouched.dmSize = 7;
  const DEVMODE in = out;
  // DM_MODIFY makes the dialog start from the given mode; without it the input would not be read.
  EXPECT_EQ(Call(owner, &untouched, &in, DM_COPY | DM_PROMPT | DM_MODIFY), IDCANCEL);
  EXPECT_EQ(untouched.dmSize, 7);
  // Checks that the script was played to its end, so the checks inside the dialogs cannot be
  // skipped unnoticed.
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

}  // namespace
