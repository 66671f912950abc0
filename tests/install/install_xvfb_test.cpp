// The installed program in its real window, run by a user who cannot write into the prefix: it
// starts, shows the help file of its share/quillon, and writes its settings into that user's
// configuration folder, which it makes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/win_main.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "shell/shell_state.h"
#include "tests/app/real_window.h"
#include "tests/install/installed_copy.h"
#include "tests/support/test_files.h"

namespace {

// The installed copy's help index on the headless desktop: the program run from the prefix.
Frame HeadlessIndex(const InstalledCopy& copy) {
  const std::string real = std::getenv("QUILLON_MODULE_PATH");
  ::setenv("QUILLON_MODULE_PATH", (copy.prefix + "/bin/quillon").c_str(), 1);
  Frame index;
  {
    ProgramDriver driver;
    driver.Press(VK_F1)
        .Expect([] { EXPECT_NE(ProgramDriver::HelpTopic().find("Index"), std::string::npos); })
        .Then([&index] { index = ComposeDesktop(); })
        .Press(VK_ESCAPE)
        .Then([] { SetActiveWindow(Shell().mainWindow); })
        .ChooseMenu({"&Datei", "&Beenden"});
    WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  }
  ::setenv("QUILLON_MODULE_PATH", real.c_str(), 1);
  return index;
}

TEST(InstalledWindow, StartsShowsItsHelpAndWritesItsSettingsIntoTheConfigurationFolder) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
  if (!CanRunAsNobody()) GTEST_SKIP() << "needs root, to run the copy as the user nobody";
  const InstalledCopy copy = InstallCopy();
  ASSERT_FALSE(copy.prefix.empty()) << ReadFileText(TestPath("install.log"));
  const Frame index = HeadlessIndex(copy);

  RealProgram program =
      LaunchCommand({"sh", "-c", "exec " + AsNobody(copy, "'" + copy.prefix + "/bin/quillon'")});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  Keys(program.window, "F1");
  EXPECT_TRUE(TitleAfterWaiting(program, "Hilfe - quillon.hlp"));
  EXPECT_EQ(DifferenceAfterWaiting(program.window, index), 0u) << "the help index of the installed copy";
  Keys(program.window, "Escape alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);

  const std::string settings = copy.home + "/.config/quillon/quillon.ini";
  EXPECT_EQ(ReadFileText(settings).rfind("\r\n[Quillon for Windows]\r\n", 0), 0u);
  std::string owner;
  RunCommand("stat -c %U '" + settings + "'", &owner);
  EXPECT_EQ(owner, "nobody\n");
  EXPECT_EQ(WrittenIntoPrefix(copy), "");
}

}  // namespace
