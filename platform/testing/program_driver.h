// The driver that runs the real program in the test's own process, on a headless desktop, and
// plays a script at it. A script is a list of steps; each step runs when the program's queue is
// empty: while it waits for input in its main loop or in a modal loop, or when a long operation
// looks at its queue (PumpMessages). A step queues keys, typed text or mouse clicks, or looks at
// the desktop (window texts, menu states, pixels, screenshots); the program then handles the
// input before the next step runs. Nothing runs on another thread and nothing sleeps.
//
//   ProgramDriver driver;
//   driver.PressWith(VK_MENU, 'D')                       // Alt+D opens "Datei"
//       .Expect([&] { EXPECT_NE(driver.OpenMenu(), nullptr); })
//       .Press(VK_ESCAPE)
//       .Press(VK_ESCAPE)
//       .ChooseMenu({"&Datei", "&Beenden"});
//   EXPECT_EQ(WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL), 0);
//   EXPECT_TRUE(driver.Finished()) << driver.Problems();
//
// A step that acts on a window (Click, Answer, ChooseMenu ...) first waits until that window
// is there, so a script need not know how many times a long operation looks at its queue. When
// the program waits for input and the next step cannot run, or the script has ended, the driver
// notes the problem and ends the program's task, so that every loop of the program unwinds.
//
// Before each step the driver also checks the activation (ActivationProblem): the active window,
// and no other, shows an active caption. A step that finds it otherwise is a problem of the run.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/kernel/win_types.h"
#include "platform/screen/headless_presenter.h"

class ProgramDriver {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  // Opens the headless desktop (of the display's size from WIN.INI).
  ProgramDriver();
  // Closes the desktop, destroying what windows are left.
  ~ProgramDriver();
  ProgramDriver(const ProgramDriver&) = delete;
  ProgramDriver& operator=(const ProgramDriver&) = delete;

  // A step of the test's own: an action, run at the next turn.
  ProgramDriver& Then(Action action);
  // The same for checks, which read better as such.
  ProgramDriver& Expect(Action check) { return Then(std::move(check)); }
  // Waits until the condition holds (looking at each turn), then runs the action.
  ProgramDriver& When(std::string description, Condition condition, Action action = {});

  // Keys. Press is a key going down and up; PressWith holds a modifier (VK_MENU, VK_SHIFT,
  // VK_CONTROL) around it. Hold and Release are the two halves, for a key held while the
  // program works. Keypad keys are VK_NUMPAD0..9, VK_ADD, VK_SUBTRACT, VK_MULTIPLY, VK_DIVIDE.
  ProgramDriver& Press(UINT virtualKey);
  ProgramDriver& PressWith(UINT modifier, UINT virtualKey);
  ProgramDriver& Hold(UINT virtualKey);
  ProgramDriver& Release(UINT virtualKey);
  // Text as the keyboard types it, a key for each character (capitals with Shift).
  ProgramDriver& Type(std::string_view text);

  // The mouse, in desktop coordinates.
  ProgramDriver& MoveTo(POINT screen);
  ProgramDriver& ClickAt(POINT screen);
  // A click at a place known only when the step runs (an entry of a list, a part of a window).
  using Place = std::function<POINT()>;
  ProgramDriver& ClickAt(Place place);
  ProgramDriver& DoubleClickAt(POINT screen);
  // Presses at one point, moves to the other and releases there.
  ProgramDriver& DragAt(POINT from, POINT to);
  // The button going down at a point and staying down, for a press the program follows in a
  // loop of its own (a scroll bar, a caption button, a window being moved).
  ProgramDriver& PressAt(POINT screen);
  // Clicks the middle of the control with that id, in the active window (a dialog or a message
  // box), once it is there and enabled.
  ProgramDriver& Click(int controlId);
  // Presses a message box's button (IDYES, IDNO ...) once a message box is active.
  ProgramDriver& Answer(int button);
  // Chooses a menu item by mouse: the menu bar's item, then the item of its popup, by their
  // texts as written in the menu (with "&", without the key text).
  ProgramDriver& ChooseMenu(std::initializer_list<std::string_view> path);

  // The state of the run.
  // The script was played to its end and the program did not wait for more.
  bool Finished() const { return problems_.empty() && next_ == steps_.size(); }
  std::string Problems() const;
  int Beeps() const { return presenter_.beeps(); }

  // Looking at the desktop (in steps, or after the run).
  static HWND ActiveWindow();
  // Empty when the captions show the activation exactly: of the visible top-level windows with
  // a caption, the active one, and only it, has its caption drawn active, both in the window's
  // record and on the screen where the caption is not covered. Otherwise what is wrong.
  static std::string ActivationProblem();
  // The visible top-level window with this caption, nullptr if none.
  static HWND TopLevelWindow(std::string_view caption);
  static std::string Text(HWND window);
  static std::string ControlText(int controlId);  // of the active window
  static HWND Control(int controlId);             // of the active window, or of the window on top
  // The text of the active message box, empty when none is active.
  static std::string MessageBoxText();
  // The help window, nullptr when it is not shown; the title of the topic it shows, empty then.
  static HWND HelpWindow();
  static std::string HelpTopic();
  // The popup menu window that is open, nullptr if none.
  static HWND OpenMenu();
  static COLORREF ScreenPixel(int x, int y);
  static COLORREF ClientPixel(HWND window, int x, int y);
  static bool SaveScreenshot(const std::string& pngPath);
  static bool SaveWindowShot(HWND window, const std::string& pngPath);

 private:
  struct Step {
    std::string description;
    Condition ready;
    Action action;
  };

  bool Turn(bool waiting);
  void QueueKey(UINT virtualKey, bool down, std::string text = {});
  void QueueMouse(InputEvent::Kind kind, POINT screen);
  std::uint32_t NextTime(std::uint32_t step);

  HeadlessPresenter presenter_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::vector<std::string> problems_;
  std::uint32_t timeMs_ = 0;
};
