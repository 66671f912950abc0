// The help window in the program's real window, driven by real X events: F1 opens the index, Tab
// and Enter follow a link, the search finds a topic by a keyword typed, and Alt+Z goes back; at
// each step the window shows what the headless desktop shows in the same state.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "app/win_main.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "shell/shell_state.h"
#include "tests/app/real_window.h"
#include "tests/support/test_files.h"

namespace {

constexpr const char* kHelpFile =
    "!HelpOnHelp 19005\n"
    "#10000 Index\n"
    "@Inhalt\n"
    "Quillon scannt Bilder. Mehr zum [Scannen](11100) und zum [PDF-Format](19200).\n"
    "#11100 Scannen\n"
    "@Vorlage; Scanner\n"
    "Legen Sie die Vorlage auf das Glas und wählen Sie [Quick-Scan](11200).\n"
    "- Ein Punkt, der länger ist als eine Zeile des Hilfefensters, bricht um und rückt ein, damit er als "
    "Punkt kenntlich bleibt.\n"
    "#19200 PDF-Format\n"
    "@Bildformat\n"
    "Das eigene Bildformat des Programms.\n";

// The same states on the headless desktop, with a help file of the same text.
std::vector<Frame> ReferenceFrames() {
  const std::string real = std::getenv("QUILLON_MODULE_PATH");
  ::mkdir(TestPath("reference").c_str(), 0700);
  WriteFileText(TestPath("reference/QUILLON.HLP"), kHelpFile);
  ::setenv("QUILLON_MODULE_PATH", TestPath("reference/QUILLON.EXE").c_str(), 1);
  std::vector<Frame> frames;
  {
    ProgramDriver driver;
    const auto look = [&frames] { frames.push_back(ComposeDesktop()); };
    driver.Press(VK_F1)
        .Then(look)
        .Press(VK_TAB)
        .Press(VK_RETURN)
        .Then(look)
        .PressWith(VK_MENU, 'S')
        .Type("bildf")
        .Press(VK_RETURN)
        .Press(VK_RETURN)
        .Then(look)
        .PressWith(VK_MENU, 'Z')
        .Then(look)
        .Press(VK_ESCAPE)
        .Then([] { SetActiveWindow(Shell().mainWindow); })
        .ChooseMenu({"&Datei", "&Beenden"});
    WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  }
  ::setenv("QUILLON_MODULE_PATH", real.c_str(), 1);
  return frames;
}

TEST(RealHelpWindow, FollowsALinkFindsAKeywordAndGoesBack) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
  const std::vector<Frame> reference = ReferenceFrames();
  ASSERT_EQ(reference.size(), 4u);
  // Each step changes what the window shows; going back shows the link's topic again.
  EXPECT_NE(reference[0].pixels, reference[1].pixels);
  EXPECT_NE(reference[1].pixels, reference[2].pixels);
  EXPECT_EQ(reference[3].pixels, reference[1].pixels);
  WriteFileText(TestPath("bin/QUILLON.HLP"), kHelpFile);
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  Keys(program.window, "F1");
  // The real window's title follows the window that is active on its desktop.
  EXPECT_TRUE(TitleAfterWaiting(program, "Hilfe - QUILLON.HLP"));
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference[0]), 0u) << "the index";
  Keys(program.window, "Tab Return");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference[1]), 0u) << "the link followed";
  Keys(program.window, "alt+s");
  TypeText(program.window, "bildf");
  Keys(program.window, "Return Return");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference[2]), 0u) << "the keyword's topic";
  Keys(program.window, "alt+z");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference[3]), 0u) << "back";
  Keys(program.window, "Escape");
  EXPECT_TRUE(TitleAfterWaiting(program, "Quillon für Windows"));
  Keys(program.window, "alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);
}

}  // namespace
