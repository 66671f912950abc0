#include "tests/app/real_window.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>

#include "app/win_main.h"
#include "platform/gdi/display.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/user.h"
#include "tests/support/test_files.h"

extern char** environ;

namespace {

// Every command on the window has a bound: given a window that is gone, ImageMagick's import
// waits for the user to click another one, and xdotool's --sync waits for a focus that may never
// come; both would otherwise hold the test until CTest ends it.
constexpr int kCommandSeconds = 20;

int Bounded(const std::string& command, std::string* output = nullptr) {
  return RunCommand("timeout " + std::to_string(kCommandSeconds) + " " + command, output);
}

// How the program ended, once it has; it is not waited for here, which stays with ExitStatus and
// the destructor.
std::optional<std::string> HowItEnded(const RealProgram& program) {
  if (program.pid <= 0) return "has ended";
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(program.pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
      info.si_pid != program.pid)
    return std::nullopt;
  if (info.si_code == CLD_EXITED) return "has ended with exit status " + std::to_string(info.si_status);
  return "was ended by signal " + std::to_string(info.si_status) + " (" + strsignal(info.si_status) + ")";
}

// Whether the step may go on; when the program has ended, a failure naming the step says so.
bool Running(const RealProgram& program, std::string_view step) {
  const std::optional<std::string> ended = HowItEnded(program);
  if (ended) ADD_FAILURE() << step << ": the program " << *ended;
  return !ended;
}

// An xdotool command of the step; a failure when it fails, naming the program's end if that
// was the cause.
void Xdotool(const RealProgram& program, std::string_view step, const std::string& arguments) {
  if (!Running(program, step)) return;
  if (Bounded("xdotool " + arguments) != 0 && Running(program, step))
    ADD_FAILURE() << step << ": xdotool " << arguments << " failed";
}

// The program's windows that xdotool finds with the criteria, looked for until some appear (for
// the bound at most) or the program ends; empty then.
std::string FoundAfterWaiting(const RealProgram& program, std::string_view step,
                              const std::string& criteria) {
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(kCommandSeconds);
  std::string found;
  while (Running(program, step)) {
    if (Bounded("xdotool search --onlyvisible --pid " + std::to_string(program.pid) + " " + criteria +
                    " 2>/dev/null",
                &found) == 0)
      return found;
    if (std::chrono::steady_clock::now() > bound) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

// The window's picture into the frame, by one look; false when it could not be taken.
bool Take(const RealProgram& program, Frame& frame) {
  const std::string path = TestPath("capture.rgb");
  if (Bounded("/usr/bin/import -window " + program.window + " -depth 8 rgb:" + path + " 2>/dev/null") != 0)
    return false;
  const Bytes bytes = ReadFileBytes(path);
  if (bytes.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 3)
    return false;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i)
    frame.pixels[i] = (static_cast<std::uint32_t>(bytes[3 * i]) << 16) |
                      (static_cast<std::uint32_t>(bytes[3 * i + 1]) << 8) | bytes[3 * i + 2];
  return true;
}

}  // namespace

bool UseRealDesktop() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return false;
  WriteFileText(TestPath("WIN.INI"), "[desktop]\r\nWidth=800\r\nHeight=600\r\n");
  ConfigureDisplay(DisplayConfig::FromWinIni());
  return true;
}

void WithReferenceSettings(const std::function<void()>& run) {
  const std::string real = std::getenv("QUILLON_MODULE_PATH");
  ::mkdir(TestPath("reference").c_str(), 0700);
  ::setenv("QUILLON_MODULE_PATH", TestPath("reference/QUILLON.EXE").c_str(), 1);
  run();
  ::setenv("QUILLON_MODULE_PATH", real.c_str(), 1);
}

void RunReference(const std::function<void(ProgramDriver& driver)>& script, const std::string& savedFile,
                  const std::string& commandLine) {
  WithReferenceSettings([&] {
    ProgramDriver driver;
    script(driver);
    WinMain(ProgramInstance(), nullptr, commandLine, SW_SHOWNORMAL);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  });
  if (!savedFile.empty()) ::unlink(TestPath(savedFile).c_str());
}

RealProgram Launch(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {QUILLON_BINARY};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return LaunchCommand(command);
}

RealProgram LaunchCommand(std::vector<std::string> command) {
  sigset_t child;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  sigprocmask(SIG_BLOCK, &child, nullptr);
  std::vector<char*> argv;
  for (std::string& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);
  RealProgram program;
  if (posix_spawnp(&program.pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return program;
  const std::string found = FoundAfterWaiting(program, "Launch", "");
  program.window = found.substr(0, found.find('\n'));
  return program;
}

RealProgram::~RealProgram() {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

int ExitStatus(RealProgram& program) {
  sigset_t child;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  int status = 0;
  for (int look = 0; look < kLooks; ++look) {
    if (waitpid(program.pid, &status, WNOHANG) == program.pid) {
      program.pid = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // SIGCHLD is blocked (see Launch): waiting for it wakes as soon as the program ends.
    const timespec bound{0, 200'000'000};
    sigtimedwait(&child, nullptr, &bound);
  }
  kill(program.pid, SIGKILL);
  waitpid(program.pid, &status, 0);
  program.pid = -1;
  return -1;
}

bool Capture(const RealProgram& program, Frame& frame) {
  if (!Running(program, "Capture")) return false;
  if (Take(program, frame)) return true;
  Running(program, "Capture");  // names the cause when the program ended during the look
  return false;
}

std::size_t DifferenceAfterWaiting(const RealProgram& program, const Frame& expected) {
  Frame shown(expected.width, expected.height);
  std::size_t differing = expected.pixels.size();
  for (int look = 0; look < kLooks && Running(program, "DifferenceAfterWaiting"); ++look) {
    if (!Take(program, shown)) continue;
    differing = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i)
      differing += shown.pixels[i] != expected.pixels[i];
    if (differing == 0) break;
  }
  return differing;
}

std::string WindowTitle(const RealProgram& program) {
  std::string title;
  if (!Running(program, "WindowTitle")) return title;
  Bounded("xdotool getwindowname " + program.window, &title);
  if (!title.empty() && title.back() == '\n') title.pop_back();
  return title;
}

void ShotForDocs(const RealProgram& program, const std::string& name) {
  const char* folder = std::getenv("QUILLON_SCREENSHOTS");
  if (!folder || !Running(program, "ShotForDocs")) return;
  const std::string path = std::string(folder) + "/" + name;
  if (Bounded("/usr/bin/import -window " + program.window + " '" + path + "'") != 0 &&
      Running(program, "ShotForDocs"))
    ADD_FAILURE() << "ShotForDocs: " << path << " could not be taken";
}

bool TitleAfterWaiting(const RealProgram& program, const std::string& title) {
  // xdotool looks until a window of the program has a name that matches; its matching sees the
  // bytes of letters beyond ASCII as other letters, so those match anything there. The title's
  // special characters are taken literally.
  std::string pattern = "^";
  for (char c : title) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      if (!pattern.ends_with(".*")) pattern += ".*";
      continue;
    }
    if (std::string_view("\\.()[]{}*+?|^$").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  pattern += '$';
  const std::string found = FoundAfterWaiting(program, "TitleAfterWaiting", "--all --name '" + pattern + "'");
  return found.find(program.window) != std::string::npos && WindowTitle(program) == title;
}

void Keys(const RealProgram& program, const std::string& keys) {
  Xdotool(program, "Keys", "windowfocus --sync " + program.window + " key --delay 30 " + keys);
}

void TypeText(const RealProgram& program, const std::string& text) {
  Xdotool(program, "TypeText", "windowfocus --sync " + program.window + " type --delay 30 '" + text + "'");
}

void ClickInWindow(const RealProgram& program, int x, int y) {
  Xdotool(program, "ClickInWindow",
          "windowfocus --sync " + program.window + " mousemove --window " + program.window + " " +
              std::to_string(x) + " " + std::to_string(y) + " click 1");
}

void DragInWindow(const RealProgram& program, int fromX, int fromY, int toX, int toY) {
  const std::string move = " mousemove --window " + program.window + " ";
  Xdotool(program, "DragInWindow",
          "windowfocus --sync " + program.window + move + std::to_string(fromX) + " " +
              std::to_string(fromY) + " mousedown 1" + move + std::to_string((fromX + toX) / 2) + " " +
              std::to_string((fromY + toY) / 2) + move + std::to_string(toX) + " " + std::to_string(toY) +
              " mouseup 1");
}

void MouseInWindow(const RealProgram& program, int x, int y, Button button) {
  const char* action = button == Button::kDown ? " mousedown 1" : button == Button::kUp ? " mouseup 1" : "";
  Xdotool(program, "MouseInWindow",
          "windowfocus --sync " + program.window + " mousemove --window " + program.window + " " +
              std::to_string(x) + " " + std::to_string(y) + action);
}

bool OpenInRealWindow(const RealProgram& program, const std::string& name) {
  Keys(program, "F3");
  if (!TitleAfterWaiting(program, "Datei öffnen ...")) return false;
  TypeText(program, name);
  Keys(program, "Return");
  return TitleAfterWaiting(program, "Quillon - " + name + " (Original)");
}

bool SaveAsInRealWindow(const RealProgram& program, const std::string& name, std::optional<int> format) {
  Keys(program, "alt+F2");
  if (!TitleAfterWaiting(program, "Datei speichern unter ...")) return false;
  std::string keys = "alt+n";
  if (format) {
    keys = "alt+f Home";
    for (int i = 0; i < *format; ++i) keys += " Down";
    keys += " alt+n";
  }
  Keys(program, keys);
  TypeText(program, name);
  Keys(program, "Return");
  return true;
}
