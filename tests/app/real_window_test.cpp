// The harness of the real window itself: once the program has ended, whether it quit or crashed,
// each step on its window fails at once and names itself, where it used to wait on a window that
// is gone until CTest's timeout ended the whole test.
#include "tests/app/real_window.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <functional>
#include <string>

namespace {

// Waits until the program has ended, leaving it to the harness to see and to wait for.
void WaitForItsEnd(const RealProgram& program) {
  siginfo_t info{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(program.pid), &info, WEXITED | WNOWAIT), 0);
}

void ExpectEveryStepFails(const RealProgram& program, const std::string& ending) {
  Frame frame(800, 600);
  const struct {
    const char* step;
    std::function<void()> call;
  } steps[] = {
      {"Capture", [&] { EXPECT_FALSE(Capture(program, frame)); }},
      {"DifferenceAfterWaiting",
       [&] { EXPECT_EQ(DifferenceAfterWaiting(program, frame), frame.pixels.size()); }},
      {"WindowTitle", [&] { EXPECT_EQ(WindowTitle(program), ""); }},
      {"TitleAfterWaiting", [&] { EXPECT_FALSE(TitleAfterWaiting(program, "Quillon für Windows")); }},
      {"Keys", [&] { Keys(program, "alt+d"); }},
      {"TypeText", [&] { TypeText(program, "BILD.BMP"); }},
      {"ClickInWindow", [&] { ClickInWindow(program, 10, 10); }},
      {"DragInWindow", [&] { DragInWindow(program, 10, 10, 20, 20); }},
      {"MouseInWindow", [&] { MouseInWindow(program, 10, 10, Button::kDown); }},
  };
  for (const auto& [step, call] : steps) {
    SCOPED_TRACE(step);
    EXPECT_NONFATAL_FAILURE(call(), std::string(step) + ": the program " + ending);
  }
}

class RealWindowHarness : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UseRealDesktop()) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
  }
};

TEST_F(RealWindowHarness, AfterTheProgramQuitEveryStepFailsAtOnceNamingItself) {
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  Keys(program, "alt+d b");
  WaitForItsEnd(program);
  ExpectEveryStepFails(program, "has ended with exit status 0");
  // Once waited for, the program is still known to have ended.
  ASSERT_EQ(ExitStatus(program), 0);
  ExpectEveryStepFails(program, "has ended");
}

TEST_F(RealWindowHarness, AfterTheProgramCrashedEveryStepFailsAtOnceNamingItsSignal) {
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  ASSERT_EQ(kill(program.pid, SIGKILL), 0);
  WaitForItsEnd(program);
  ExpectEveryStepFails(program, "was ended by signal 9");
}

TEST_F(RealWindowHarness, LaunchFailsAtOnceWhenTheProgramEndsBeforeAnyWindow) {
  EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(LaunchCommand({"true"}).window.empty()),
                          "Launch: the program has ended with exit status 0");
}

}  // namespace
