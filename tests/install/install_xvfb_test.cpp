// The installed program in its real window, run by a user who cannot write into the prefix: it
// starts, shows the help file of its share/quillon, scans from the emulator, and writes its
// settings into that user's configuration folder, which it makes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/win_main.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "resources/scan_ids.h"
#include "shell/shell_state.h"
#include "tests/app/real_window.h"
#include "tests/install/installed_copy.h"
#include "tests/support/test_files.h"

namespace {

// The installed copy on the headless desktop, with the same WIN.INI: its help index, and where
// the scan dialog's buttons are (the real window has them at the same places).
struct Reference {
  Frame index;
  POINT quickArea{}, fullScan{}, quickAreaOk{};
};

POINT Middle(int controlId) {
  RECT rect;
  GetWindowRect(ProgramDriver::Control(controlId), &rect);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

Reference HeadlessReference(const InstalledCopy& copy) {
  const std::string module = std::getenv("QUILLON_MODULE_PATH");
  const std::string winIni = std::getenv("QUILLON_WININI");
  ::setenv("QUILLON_MODULE_PATH", (copy.prefix + "/bin/quillon").c_str(), 1);
  ::setenv("QUILLON_WININI", (copy.home + "/win.ini").c_str(), 1);
  Reference reference;
  {
    ProgramDriver driver;
    driver.Press(VK_F1)
        .Expect([] { EXPECT_NE(ProgramDriver::HelpTopic().find("Index"), std::string::npos); })
        .Then([&reference] { reference.index = ComposeDesktop(); })
        .Press(VK_ESCAPE)
        .Then([] { SetActiveWindow(Shell().mainWindow); })
        .Press(VK_F4)
        .When("the scan dialog", [] { return ProgramDriver::TopLevelWindow("Scannen") != nullptr; })
        .Then([&reference] {
          reference.quickArea = Middle(kScanQuickAreaButton);
          reference.fullScan = Middle(kScanFullScanButton);
        })
        .Click(kScanQuickAreaButton)
        .When("the quick-area dialog",
              [] { return ProgramDriver::TopLevelWindow("Quick Scan Area ...") != nullptr; })
        .Then([&reference] { reference.quickAreaOk = Middle(IDOK); })
        .Click(IDCANCEL)
        .Click(IDCANCEL)
        .ChooseMenu({"&Datei", "&Beenden"});
    WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  }
  ::setenv("QUILLON_MODULE_PATH", module.c_str(), 1);
  ::setenv("QUILLON_WININI", winIni.c_str(), 1);
  return reference;
}

void ClickAt(const std::string& window, POINT at) {
  RunCommand("xdotool windowfocus --sync " + window + " mousemove --window " + window + " " +
             std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
}

TEST(InstalledWindow, StartsShowsItsHelpScansAndWritesItsSettingsIntoTheConfigurationFolder) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
  if (!CanRunAsNobody()) GTEST_SKIP() << "needs root, to run the copy as the user nobody";
  const InstalledCopy copy = InstallCopy();
  ASSERT_FALSE(copy.prefix.empty()) << ReadFileText(TestPath("install.log"));
  const Reference reference = HeadlessReference(copy);

  RealProgram program =
      LaunchCommand({"sh", "-c", "exec " + AsNobody(copy, "'" + copy.prefix + "/bin/quillon'")});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  Keys(program.window, "F1");
  EXPECT_TRUE(TitleAfterWaiting(program, "Hilfe - quillon.hlp"));
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.index), 0u)
      << "the help index of the installed copy";
  Keys(program.window, "Escape");
  // A Full-Scan of the whole bed from the emulator: the scan dialog, "Quick-Area" with
  // "Maximalbereich" as the area, "Full-Scan"; the dialog closes and the scan is the document.
  Keys(program.window, "F4");
  EXPECT_TRUE(TitleAfterWaiting(program, "Scannen"));
  ClickAt(program.window, reference.quickArea);
  EXPECT_TRUE(TitleAfterWaiting(program, "Quick Scan Area ..."));
  Keys(program.window, "alt+m");
  ClickAt(program.window, reference.quickAreaOk);
  EXPECT_TRUE(TitleAfterWaiting(program, "Scannen"));
  ClickAt(program.window, reference.fullScan);
  EXPECT_TRUE(TitleAfterWaiting(program, "Quillon - SCANNED.PDF (Schritt 1)"));
  // Beenden, and "Nein" to saving the scan.
  Keys(program.window, "alt+d b");
  Keys(program.window, "n");
  EXPECT_EQ(ExitStatus(program), 0);

  const std::string settings = copy.home + "/.config/quillon/quillon.ini";
  EXPECT_EQ(ReadFileText(settings).rfind("\r\n[Quillon for Windows]\r\n", 0), 0u);
  std::string owner;
  RunCommand("stat -c %U '" + settings + "'", &owner);
  EXPECT_EQ(owner, "nobody\n");
  EXPECT_EQ(WrittenIntoPrefix(copy), "");
}

}  // namespace
