// The program in its real window on the X server that scripts/test starts, driven by real X
// events through xdotool, and looked at through ImageMagick's import. There is no window
// manager: a test gives the window the focus itself.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen/frame.h"

class ProgramDriver;

// Each look at the window takes a command's time; this many looks bound every wait.
constexpr int kLooks = 150;

// Owns the running program: a test that stops early (a failed assertion) still ends it, so that
// no window outlives its test and keeps the display, and CTest, waiting.
struct RealProgram {
  RealProgram() = default;
  RealProgram(const RealProgram&) = delete;
  RealProgram& operator=(const RealProgram&) = delete;
  RealProgram(RealProgram&& other) noexcept : pid(other.pid), window(std::move(other.window)) {
    other.pid = -1;
  }
  ~RealProgram();

  pid_t pid = -1;      // -1 once the program has ended and been waited for
  std::string window;  // xdotool's id of its window, empty when none appeared
};

// Both runs of a test, the headless reference and the real window, get a desktop of 800 x 600
// (WIN.INI of the test), which fits the X screen. False when DISPLAY names no X server.
bool UseRealDesktop();
// A run of the program on the headless desktop with a program path, and so settings, of its own,
// so that the real run starts from the same settings.
void WithReferenceSettings(const std::function<void()>& run);
// The script played at the program (started with the command line) in such a run, as the
// reference the real window is compared with; a file the script saves (a name in the test's
// folder) is removed afterwards, so that the real run saves it anew.
void RunReference(const std::function<void(ProgramDriver& driver)>& script, const std::string& savedFile = {},
                  const std::string& commandLine = {});

// Starts quillon with the arguments (in the test's folder, with its environment) and waits for
// its window.
RealProgram Launch(const std::vector<std::string>& arguments);
// The same for any command that becomes the program in the end (through exec, as setpriv and
// env do), looked up on the path.
RealProgram LaunchCommand(std::vector<std::string> command);
// The program's exit status once it has ended by itself (within the bound), -1 otherwise (it is
// then killed).
int ExitStatus(RealProgram& program);

// The window's picture, of the frame's size; false when it could not be taken.
bool Capture(const std::string& window, Frame& frame);
// Looks at the window until it shows the expected picture; the number of differing pixels of the
// last look otherwise.
std::size_t DifferenceAfterWaiting(const std::string& window, const Frame& expected);
// The window's title as the X server has it.
std::string WindowTitle(const std::string& window);
// Looks until the title of the program's window is the one expected; whether it came.
bool TitleAfterWaiting(const RealProgram& program, const std::string& title);

// Opens a file of the test's folder as a user does: F3, its name typed into the open dialog,
// Return; whether the window's title then names it as opened.
bool OpenInRealWindow(const RealProgram& program, const std::string& name);
// Saves the document as a user does: Alt+F2, the format chosen in the save dialog's list by its
// keys (a number of the format table; none: the list as it is, so that the name's extension
// names the format), the name typed, Return; whether the save dialog came.
bool SaveAsInRealWindow(const RealProgram& program, const std::string& name,
                        std::optional<int> format = std::nullopt);

// Real key presses (xdotool key names, separated by blanks) into the focused window.
void Keys(const std::string& window, const std::string& keys);
// Text typed into it.
void TypeText(const std::string& window, const std::string& text);
// A click of the left button at a point of the window.
void ClickInWindow(const std::string& window, int x, int y);
// A press of the left button at one point of the window, a move to another and the release.
void DragInWindow(const std::string& window, int fromX, int fromY, int toX, int toY);
// The mouse moved to a point of the window; then the left button goes down, comes up or stays
// as it is, for a drag looked at before the button comes up.
enum class Button { kAsItIs, kDown, kUp };
void MouseInWindow(const std::string& window, int x, int y, Button button);
