// The default printer: WIN.INI's [windows] device=, else the print system's default; with no
// print system it is none. The platform tells the top-level windows when it changes.
#include <gtest/gtest.h>

#include "platform/kernel/clock.h"
#include "platform/kernel/ini_file.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/system_profile.h"
#include "platform/printer/cups_destination.h"
#include "platform/testing/program_driver.h"
#include "platform/user/user.h"
#include "tests/support/test_files.h"
#include "tests/user/window_test_support.h"

namespace {

std::string Device() {
  std::string device;
  GetProfileString("windows", "device", "", device, 128);
  return device;
}

std::string g_system;
std::string SystemDefault() { return g_system; }

TEST(DefaultPrinterTest, WinIniNamesItElseThePrintSystem) {
  // The tests point CUPS at a scheduler that does not exist: no print system.
  EXPECT_EQ(CupsDefaultDevice(), "");
  EXPECT_EQ(Device(), "");
  EXPECT_EQ(OpenCupsDestination("Office"), nullptr);

  SetSystemProfileValue("windows", "device", SystemDefault);
  g_system = "Office,CUPS,Office";
  EXPECT_EQ(Device(), "Office,CUPS,Office");
  WriteFileText(WinIniPath(), "[windows]\ndevice=\n");
  EXPECT_EQ(Device(), "Office,CUPS,Office") << "an empty entry names no printer";
  WriteFileText(WinIniPath(), "[Windows]\nDevice=Lab,CUPS,ipp://printer.local/ipp/print\n");
  EXPECT_EQ(Device(), "Lab,CUPS,ipp://printer.local/ipp/print");
  SetSystemProfileValue("windows", "device", nullptr);
}

TEST(DefaultPrinterTest, TopLevelWindowsHearWhenTheDefaultPrinterChanges) {
  // Each read of this clock is a second later, so every wait looks again.
  SteppingClock clock(1000000);
  SetProgramClock(&clock);
  ProgramDriver driver;
  RegisterRecorder();
  HWND first = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND second = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const std::size_t mark = SeenMessages().size();
  driver.Then([] { WriteFileText(WinIniPath(), "[windows]\ndevice=Lab,CUPS,Lab\n"); })
      .Expect([&] {
        for (HWND window : {first, second}) {
          const auto told = SeenSince(mark, window, WM_WININICHANGE);
          ASSERT_EQ(told.size(), 1u);
          EXPECT_STREQ(reinterpret_cast<const char*>(told[0].lParam), "windows");
        }
      })
      .Then([] { WriteFileText(WinIniPath(), "[windows]\ndevice=Lab,CUPS,Lab\n[other]\nkey=1\n"); })
      .Expect(
          [&] { EXPECT_EQ(SeenSince(mark, first, WM_WININICHANGE).size(), 1u) << "the printer is the same"; })
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  SetProgramClock(nullptr);
}

}  // namespace
