// The program in its real window on an X server, driven by real X events (xdotool). What the
// window shows is compared, pixel for pixel, with what the same program shows on the headless
// desktop in the same state. There is no window manager: the test gives the window the focus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/screen/frame.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "shell/shell_state.h"
#include "tests/app/real_window.h"
#include "tests/support/test_files.h"

namespace {

// The headless desktop of the same program in the same states: at the start, then with the
// file menu open. The run uses settings of its own.
std::vector<Frame> ReferenceFrames(const std::string& commandLine, bool openMenu) {
  std::vector<Frame> frames;
  RunReference(
      [&frames, openMenu](ProgramDriver& driver) {
        driver.Then([&] { frames.push_back(ComposeDesktop()); });
        if (openMenu)
          driver.PressWith(VK_MENU, 'D')
              .Then([&] { frames.push_back(ComposeDesktop()); })
              .Press(VK_ESCAPE)
              .Press(VK_ESCAPE);
        driver.Then([] { SetActiveWindow(Shell().mainWindow); }).ChooseMenu({"&Datei", "&Beenden"});
      },
      {}, commandLine);
  return frames;
}

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
  }
};

TEST_F(RealWindowTest, ShowsTheMenusQuitsWithBeendenAndKeepsOneCopy) {
  const std::vector<Frame> reference = ReferenceFrames("", true);
  ASSERT_EQ(reference.size(), 2u);
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  std::string title;
  RunCommand("xdotool getwindowname " + program.window, &title);
  EXPECT_EQ(title, "Quillon für Windows\n");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference[0]), 0u) << "the start";
  Keys(program.window, "alt+d");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference[1]), 0u) << "the file menu open";
  // A second copy on the same settings ends at once, and well.
  EXPECT_EQ(RunCommand(std::string("timeout 20 ") + QUILLON_BINARY), 0);
  Keys(program.window, "Escape Escape alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);
  const std::string settings = ReadFileText(TestPath("bin/QUILLON.INI"));
  ASSERT_EQ(settings.rfind("\r\n[Quillon for Windows]\r\n", 0), 0u) << settings;
  std::map<std::string, int> keys;
  for (std::size_t pos = 25; pos < settings.size();) {
    const auto end = settings.find("\r\n", pos);
    ++keys[settings.substr(pos, settings.find('=', pos) - pos)];
    pos = end + 2;
  }
  for (const auto& [key, count] : keys) EXPECT_EQ(count, 1) << key;
  EXPECT_EQ(keys.count("MainWindow"), 1u);
}

TEST_F(RealWindowTest, InDebugModeClosingTheMessagesWindowEndsTheProgram) {
  const std::vector<Frame> reference = ReferenceFrames("/DEBUG", false);
  ASSERT_EQ(reference.size(), 1u);
  RealProgram program = Launch({"/DEBUG"});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference[0]), 0u)
      << "the start with the minimised messages window";
  // A click on the icon opens its system menu; "S&chließen" closes the window.
  RunCommand("xdotool windowfocus --sync " + program.window + " mousemove --window " + program.window +
             " 36 " + std::to_string(reference[0].height - 40) + " click 1");
  Keys(program.window, "c");
  EXPECT_EQ(ExitStatus(program), 0);
}

}  // namespace
