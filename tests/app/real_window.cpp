/*
 * Starts the program as a child process and works its window through shell commands: xdotool finds
 * the window, gives it the focus and sends keys and mouse events, and import takes its picture. A
 * test calls UseRealDesktop first, may play a reference run inside its own process, then launches
 * the program and hands the window id it got to the other functions. The waits for a window or a
 * title are cut off by a 20 second timeout, the repeated looks by kLooks.
 */
#include "tests/app/real_window.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "app/win_main.h"
#include "platform/gdi/display.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/user.h"
#include "tests/support/test_files.h"

extern char** environ;

bool UseRealDesktop() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return false;
  WriteFileText(TestPath("WIN.INI"), "[desktop]\r\nWidth=800\r\nHeight=600\r\n");
  ConfigureDisplay(DisplayConfig::FromWinIni());
  return true;
}

void WithReferenceSettings(const std::function<void()>& run) {
  // Copied into a string, since the setenv below may overwrite or free the text getenv points to.
  // The variable must be set already: a string cannot be made from a null pointer.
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
    // The script goes in before WinMain, which returns only once the program has ended; whether it
    // was played to its end is asked after that.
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
  // SIGCHLD is blocked before the child exists, so that its end stays pending for the sigtimedwait
  // in ExitStatus however early it comes.
  sigset_t child;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  sigprocmask(SIG_BLOCK, &child, nullptr);
  std::vector<char*> argv;
  for (std::string& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);
  RealProgram program;
  if (posix_spawnp(&program.pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return program;
  std::string out;
  RunCommand(
      "timeout 20 xdotool search --sync --onlyvisible --pid " + std::to_string(program.pid) + " 2>/dev/null",
      &out);
  // xdotool prints one id per line and the first is taken; with no output, as after the timeout,
  // the window stays empty.
  program.window = out.substr(0, out.find('\n'));
  return program;
}

RealProgram::~RealProgram() {
  // kill with -1 would signal every process it may, and with 0 the whole process group, so a
  // program already waited for or moved away stops here.
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

int ExitStatus(RealProgram& program) {
  sigset_t child;
  sigemptyset(&child);
  sigaddset(&child, SIGCHLD);
  int status = 0;
  // 150 looks of at most 200 ms each bound the wait at about 30 seconds. The end of another child
  // can wake a look early, so waitpid is asked again each time.
  for (int look = 0; look < kLooks; ++look) {
    if (waitpid(program.pid, &status, WNOHANG) == program.pid) {
      // Keeps the destructor from killing a process that has since been given the same number.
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

bool Capture(const std::string& window, Frame& frame) {
  const std::string path = TestPath("capture.rgb");
  if (RunCommand("/usr/bin/import -window " + window + " -depth 8 rgb:" + path + " 2>/dev/null") != 0)
    return false;
  const Bytes bytes = ReadFileBytes(path);
  // Raw rgb has three bytes a pixel, so a frame of 800 x 600 needs 1,440,000 bytes; a window of
  // another size counts as not captured.
  if (bytes.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 3)
    return false;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i)
    frame.pixels[i] = (static_cast<std::uint32_t>(bytes[3 * i]) << 16) |
                      (static_cast<std::uint32_t>(bytes[3 * i + 1]) << 8) | bytes[3 * i + 2];
  return true;
}

std::size_t DifferenceAfterWaiting(const std::string& window, const Frame& expected) {
  Frame shown(expected.width, expected.height);
  // Starts at the full count, so that a window that could never be captured reports all pixels as
  // differing, not 0.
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

std::string WindowTitle(const std::string& window) {
  std::string title;
  RunCommand("xdotool getwindowname " + window, &title);
  if (!title.empty() && title.back() == '\n') title.pop_back();
  return title;
}

bool TitleAfterWaiting(const RealProgram& program, const std::string& title) {
  // xdotool looks until a window of the program has a name that matches; its matching sees the
  // bytes of letters beyond ASCII as other letters, so those match anything there. The title's
  // special characters are taken literally.
  std::string pattern = "^";
  for (char c : title) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      // One .* stands for a whole run of such bytes: "Datei öffnen ..." becomes ^Datei .*ffnen
      // \.\.\.$, the two bytes of ö giving a single .*
      if (!pattern.ends_with(".*")) pattern += ".*";
      continue;
    }
    if (std::string_view("\\.()[]{}*+?|^$").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  pattern += '$';
  std::string found;
  RunCommand("timeout 20 xdotool search --sync --all --onlyvisible --pid " + std::to_string(program.pid) +
                 " --name '" + pattern + "' 2>/dev/null",
             &found);
  // The pattern is looser than the title, so the exact title is compared once more here.
  return found.find(program.window) != std::string::npos && WindowTitle(program.window) == title;
}

void Keys(const std::string& window, const std::string& keys) {
  RunCommand("xdotool windowfocus --sync " + window + " key --delay 30 " + keys);
}

void TypeText(const std::string& window, const std::string& text) {
  RunCommand("xdotool windowfocus --sync " + window + " type --delay 30 '" + text + "'");
}

void ClickInWindow(const std::string& window, int x, int y) {
  RunCommand("xdotool windowfocus --sync " + window + " mousemove --window " + window + " " +
             std::to_string(x) + " " + std::to_string(y) + " click 1");
}

void DragInWindow(const std::string& window, int fromX, int fromY, int toX, int toY) {
  const std::string move = " mousemove --window " + window + " ";
  RunCommand("xdotool windowfocus --sync " + window + move + std::to_string(fromX) + " " +
             std::to_string(fromY) + " mousedown 1" + move + std::to_string((fromX + toX) / 2) + " " +
             std::to_string((fromY + toY) / 2) + move + std::to_string(toX) + " " + std::to_string(toY) +
             " mouseup 1");
}

void MouseInWindow(const std::string& window, int x, int y, Button button) {
  const char* action = button == Button::kDown ? " mousedown 1" : button == Button::kUp ? " mouseup 1" : "";
  RunCommand("xdotool windowfocus --sync " + window + " mousemove --window " + window + " " +
             std::to_string(x) + " " + std::to_string(y) + action);
}

bool OpenInRealWindow(const RealProgram& program, const std::string& name) {
  Keys(program.window, "F3");
  // The dialog's title is awaited on the same window id as the document's; typing sooner could
  // send the name to the main window.
  if (!TitleAfterWaiting(program, "Datei öffnen ...")) return false;
  TypeText(program.window, name);
  Keys(program.window, "Return");
  return TitleAfterWaiting(program, "Quillon - " + name + " (Original)");
}

bool SaveAsInRealWindow(const RealProgram& program, const std::string& name, std::optional<int> format) {
  Keys(program.window, "alt+F2");
  if (!TitleAfterWaiting(program, "Datei speichern unter ...")) return false;
  std::string keys = "alt+n";
  if (format) {
    // Home starts from the first entry whatever was selected, so format 2 gives "alt+f Home Down
    // Down alt+n" and format 0 picks the first.
    keys = "alt+f Home";
    for (int i = 0; i < *format; ++i) keys += " Down";
    keys += " alt+n";
  }
  Keys(program.window, keys);
  TypeText(program.window, name);
  Keys(program.window, "Return");
  // Nothing here waits for the file to be written: a caller has to wait for the effect of the save
  // itself.
  return true;
}
