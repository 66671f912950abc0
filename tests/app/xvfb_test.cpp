// The program in its real window on an X server, driven by real X events (xdotool). What the
// window shows is compared, pixel for pixel, with what the same program shows on the headless
// desktop in the same state. There is no window manager: the test gives the window the focus.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>

#include "app/core/shell_state.h"
#include "app/win_main.h"
#include "platform/kernel/module.h"
#include "platform/screen/frame.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "platform/user/user.h"
#include "tests/support/test_files.h"

extern char** environ;

namespace {

// Each look at the window takes a command's time; this many looks bound every wait.
constexpr int kLooks = 150;

struct Program {
  pid_t pid = -1;
  std::string window;
};

Program Launch(const std::vector<std::string>& arguments) {
  sigset_t child;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  sigprocmask(SIG_BLOCK, &child, nullptr);
  std::vector<std::string> args = {QUILLON_BINARY};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Program program;
  if (posix_spawn(&program.pid, QUILLON_BINARY, nullptr, nullptr, argv.data(), environ) != 0) return program;
  std::string out;
  RunCommand(
      "timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(program.pid) + " 2>/dev/null",
      &out);
  program.window = out.substr(0, out.find('\n'));
  return program;
}

// The program's exit status once it has ended by itself (within the bound), -1 otherwise.
int ExitStatus(Program& program) {
  sigset_t child;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  int status = 0;
  for (int look = 0; look < kLooks; ++look) {
    if (waitpid(program.pid, &status, WNOHANG) == program.pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // SIGCHLD is blocked (see Launch): waiting for it wakes as soon as the program ends.
    const timespec bound{0, 200'000'000};
    sigtimedwait(&child, nullptr, &bound);
  }
  kill(program.pid, SIGKILL);
  waitpid(program.pid, &status, 0);
  return -1;
}

bool Capture(const std::string& window, Frame& frame) {
  const std::string path = TestPath("capture.rgb");
  if (RunCommand("/usr/bin/import -window " + window + " -depth 8 rgb:" + path + " 2>/dev/null") != 0)
    return false;
  const Bytes bytes = ReadFileBytes(path);
  if (bytes.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 3)
    return false;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i)
    frame.pixels[i] = (static_cast<std::uint32_t>(bytes[3 * i]) << 16) |
                      (static_cast<std::uint32_t>(bytes[3 * i + 1]) << 8) | bytes[3 * i + 2];
  return true;
}

// Looks at the window until it shows the expected picture; the number of differing pixels of the
// last look otherwise.
std::size_t DifferenceAfterWaiting(const std::string& window, const Frame& expected) {
  Frame shown(expected.width, expected.height);
  std::size_t differing = expected.pixels.size();
  for (int look = 0; look < kLooks; ++look) {
    if (!Capture(window, shown)) continue;
    differing = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i)
      differing += shown.pixels[i] != expected.pixels[i];
    if (differing == 0) break;
  }
  return differing;
}

void Keys(const std::string& window, const std::string& keys) {
  RunCommand("xdotool windowfocus --sync " + window + " key --delay 30 " + keys);
}

// The headless desktop of the same program in the same states: at the start, then with the
// file menu open. The run uses settings of its own.
std::vector<Frame> ReferenceFrames(const std::string& commandLine, bool openMenu) {
  const std::string real = std::getenv("QUILLON_MODULE_PATH");
  ::mkdir(TestPath("reference").c_str(), 0700);
  ::setenv("QUILLON_MODULE_PATH", TestPath("reference/QUILLON.EXE").c_str(), 1);
  std::vector<Frame> frames;
  {
    ProgramDriver driver;
    driver.Then([&] { frames.push_back(ComposeDesktop()); });
    if (openMenu)
      driver.PressWith(VK_MENU, 'D')
          .Then([&] { frames.push_back(ComposeDesktop()); })
          .Press(VK_ESCAPE)
          .Press(VK_ESCAPE);
    driver.Then([] { SetActiveWindow(Shell().mainWindow); }).ChooseMenu({"&Datei", "&Beenden"});
    WinMain(ProgramInstance(), nullptr, commandLine, SW_SHOWNORMAL);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  }
  ::setenv("QUILLON_MODULE_PATH", real.c_str(), 1);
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
  Program program = Launch({});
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
  Program program = Launch({"/DEBUG"});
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
