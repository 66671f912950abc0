/*
 * Plays a test's script at the program through the headless presenter. The chained methods only
 * append steps; nothing happens until the presenter calls Turn, which runs at most one step a
 * call. A step either queues input, stamped from the script's own clock, or looks at the desktop's
 * state. Windows, controls and menu items are looked up when their step runs, since they need not
 * exist while the script is being written. What goes wrong is gathered in problems_, which
 * Finished and Problems report.
 */
#include "platform/testing/program_driver.h"

#include <algorithm>
#include <sstream>

#include "platform/gdi/sys_colors.h"
#include "platform/kernel/text.h"
#include "platform/screen/png_writer.h"
#include "platform/user/desktop.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_items.h"
#include "platform/user/focus.h"
#include "platform/user/frame_layout.h"
#include "platform/user/keyboard.h"
#include "platform/user/menu.h"
#include "platform/user/menu_internal.h"
#include "platform/user/menu_window.h"
#include "platform/user/message_box.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_list.h"
#include "platform/user/window_record.h"
#include "platform/user/winhelp_internal.h"

namespace {

// Separate actions lie this far apart, so that two clicks never make a double click by chance.
constexpr std::uint32_t kActionGapMs = 1000;
// Added between the two clicks of a double click. With 1 ms for each event, the second press comes
// 102 ms after the first.
constexpr std::uint32_t kDoubleClickGapMs = 100;

// Marks the navigation keys as extended, the same ten that the SDL presenter's Translate marks, so
// scripted and real keys look alike to the program.
bool IsExtendedKey(UINT key) {
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
    case VK_INSERT:
    case VK_DELETE:
      return true;
    default:
      return false;
  }
}

// Searches depth first: a child, then everything inside it, then its next sibling. If an id occurs
// twice, the first visible match in this order wins.
HWND FindControl(HWND parent, int id) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == id && IsWindowVisible(child)) return child;
    if (HWND deeper = FindControl(child, id)) return deeper;
  }
  return nullptr;
}

// Stays inside even a rectangle one pixel wide: edges 10 and 11 give 10.
POINT CenterOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Message boxes share their class with other dialogs, so the control holding the message text is
// what tells them apart.
bool IsMessageBox(HWND window) {
  std::string name;
  GetClassName(window, name, 64);
  return window && name == kDialogClass && FindControl(window, kMessageBoxTextId) != nullptr;
}

// The bar item of the active window with this text, as an index, or -1.
int BarItem(HWND window, std::string_view text) {
  // No live menu gives -1, so ChooseMenu's condition stays false and its step goes on waiting.
  HMENU__* menu = LiveMenu(GetMenu(window));
  if (!menu) return -1;
  for (std::size_t i = 0; i < menu->items.size(); ++i)
    if (MenuLabel(menu->items[i]) == text) return static_cast<int>(i);
  return -1;
}

// The same search in a popup, reached through the window that shows it.
int PopupItem(HWND menuWindow, std::string_view text) {
  HMENU__* menu = LiveMenu(MenuOfWindow(menuWindow));
  if (!menu) return -1;
  for (std::size_t i = 0; i < menu->items.size(); ++i)
    if (MenuLabel(menu->items[i]) == text) return static_cast<int>(i);
  return -1;
}

}  // namespace

// The callback holds this driver's address, so the driver must stay where it is. The desktop is
// opened in the body, when the step list and the clock are ready for a call to Turn.
ProgramDriver::ProgramDriver() : presenter_([this](bool waiting) { return Turn(waiting); }) {
  OpenDesktop(presenter_);
}

// Runs before the members are destroyed, so the presenter still exists while the desktop closes.
ProgramDriver::~ProgramDriver() { CloseDesktop(); }

// With waiting set, the program cannot go on without input; otherwise it only looks at its queue.
// FALSE means that the script has nothing more to offer and the run must end, which happens only
// while the program waits.
bool ProgramDriver::Turn(bool waiting) {
  if (next_ >= steps_.size()) {
    if (waiting) problems_.push_back("the script ended while the program waits for input");
    return !waiting;
  }
  const Step& step = steps_[next_];
  if (step.ready && !step.ready()) {
    // next_ is not advanced, so the same step is tried again at the next look.
    if (!waiting) return true;
    problems_.push_back("the program waits for input, but step " + std::to_string(next_ + 1) + " (" +
                        step.description + ") cannot run");
    return false;
  }
  // A wrong activation is noted, but the step still runs; the run then counts as not finished.
  const std::string activation = ActivationProblem();
  if (!activation.empty())
    problems_.push_back("before step " + std::to_string(next_ + 1) + " (" + step.description +
                        "): " + activation);
  // The step is taken before it runs: it may make the program look at its queue again.
  const Action action = step.action;
  // The action was copied above because it may append steps, and a growing vector moves its
  // elements, which would leave the reference to this step dangling.
  ++next_;
  // A When without an action is a pure wait.
  if (action) action();
  return true;
}

// Empty exactly when Finished is true. With 5 steps of which 3 were taken, the last line reports 2
// left and describes the fourth.
std::string ProgramDriver::Problems() const {
  std::ostringstream out;
  for (const std::string& problem : problems_) out << problem << "\n";
  if (next_ < steps_.size())
    out << steps_.size() - next_ << " step(s) left, the first: " << steps_[next_].description << "\n";
  return out.str();
}

// Moves the script's clock on and returns the new time; no real time passes. Since every queued
// event takes at least 1 ms, no two share a time.
std::uint32_t ProgramDriver::NextTime(std::uint32_t step) { return timeMs_ += step; }

ProgramDriver& ProgramDriver::Then(Action action) {
  // The empty condition makes the step ready at any turn.
  steps_.push_back(Step{"a step of the test", {}, std::move(action)});
  return *this;
}

ProgramDriver& ProgramDriver::When(std::string description, Condition condition, Action action) {
  steps_.push_back(Step{std::move(description), std::move(condition), std::move(action)});
  return *this;
}

void ProgramDriver::QueueKey(UINT virtualKey, bool down, std::string text) {
  InputEvent event;
  event.kind = down ? InputEvent::Kind::kKeyDown : InputEvent::Kind::kKeyUp;
  event.virtualKey = virtualKey;
  event.extended = IsExtendedKey(virtualKey);
  // The text travels with the key event itself, as it does from the SDL presenter, not as a text
  // event of its own.
  event.text = std::move(text);
  event.timeMs = NextTime(1);
  presenter_.Queue(event);
}

void ProgramDriver::QueueMouse(InputEvent::Kind kind, POINT screen) {
  InputEvent event;
  event.kind = kind;
  event.x = screen.x;
  event.y = screen.y;
  event.timeMs = NextTime(1);
  presenter_.Queue(event);
}

// Both halves are queued in one step, so no other step can come between them. Use Hold and Release
// where something must happen while the key is down.
ProgramDriver& ProgramDriver::Press(UINT virtualKey) {
  return Then([this, virtualKey] {
    NextTime(kActionGapMs);
    QueueKey(virtualKey, true);
    QueueKey(virtualKey, false);
  });
}

// The modifier goes down first and up last, so the program sees it held for both halves of the
// key.
ProgramDriver& ProgramDriver::PressWith(UINT modifier, UINT virtualKey) {
  return Then([this, modifier, virtualKey] {
    NextTime(kActionGapMs);
    QueueKey(modifier, true);
    QueueKey(virtualKey, true);
    QueueKey(virtualKey, false);
    QueueKey(modifier, false);
  });
}

ProgramDriver& ProgramDriver::Hold(UINT virtualKey) {
  return Then([this, virtualKey] {
    NextTime(kActionGapMs);
    QueueKey(virtualKey, true);
  });
}

ProgramDriver& ProgramDriver::Release(UINT virtualKey) {
  return Then([this, virtualKey] {
    NextTime(kActionGapMs);
    QueueKey(virtualKey, false);
  });
}

ProgramDriver& ProgramDriver::Type(std::string_view text) {
  // The step runs later, when the caller's characters may be gone, so it keeps a copy.
  const std::string copy(text);
  return Then([this, copy] {
    NextTime(kActionGapMs);
    for (std::size_t i = 0; i < copy.size();) {
      // DecodeUtf8 moves i past the character it reads; the loop has no other step. An umlaut of
      // two bytes is thus one key.
      const char32_t c = DecodeUtf8(copy, i);
      std::string typed;
      AppendUtf8(typed, c);
      // Characters without a case below keep this key and are known by their text alone. Letters
      // use the capital's code in both cases, and only A to Z get Shift: "Ab" queues Shift down,
      // 'A' down with "A", 'A' up, Shift up, then 'B' down with "b" and 'B' up.
      UINT key = VK_OEM_CHARACTER;
      const bool capital = c >= U'A' && c <= U'Z';
      if (c >= U'a' && c <= U'z') key = static_cast<UINT>(c - U'a' + 'A');
      if (capital || (c >= U'0' && c <= U'9')) key = static_cast<UINT>(c);
      if (c == U' ') key = VK_SPACE;
      if (capital) QueueKey(VK_SHIFT, true);
      QueueKey(key, true, typed);
      QueueKey(key, false);
      if (capital) QueueKey(VK_SHIFT, false);
    }
  });
}

ProgramDriver& ProgramDriver::MoveTo(POINT screen) {
  return Then([this, screen] {
    NextTime(kActionGapMs);
    QueueMouse(InputEvent::Kind::kMouseMove, screen);
  });
}

ProgramDriver& ProgramDriver::ClickAt(POINT screen) {
  return Then([this, screen] {
    NextTime(kActionGapMs);
    // The pointer arrives before the button goes down, as with a real mouse.
    QueueMouse(InputEvent::Kind::kMouseMove, screen);
    QueueMouse(InputEvent::Kind::kButtonDown, screen);
    QueueMouse(InputEvent::Kind::kButtonUp, screen);
  });
}

ProgramDriver& ProgramDriver::ClickAt(Place place) {
  return Then([this, place] {
    // Asked for when the step runs, after the program has handled the input of the steps before
    // it.
    const POINT screen = place();
    NextTime(kActionGapMs);
    QueueMouse(InputEvent::Kind::kMouseMove, screen);
    QueueMouse(InputEvent::Kind::kButtonDown, screen);
    QueueMouse(InputEvent::Kind::kButtonUp, screen);
  });
}

ProgramDriver& ProgramDriver::DoubleClickAt(POINT screen) {
  return Then([this, screen] {
    NextTime(kActionGapMs);
    QueueMouse(InputEvent::Kind::kMouseMove, screen);
    QueueMouse(InputEvent::Kind::kButtonDown, screen);
    QueueMouse(InputEvent::Kind::kButtonUp, screen);
    // Far shorter than the gap between steps, so that these two clicks belong together while those
    // of separate steps do not.
    NextTime(kDoubleClickGapMs);
    QueueMouse(InputEvent::Kind::kButtonDown, screen);
    QueueMouse(InputEvent::Kind::kButtonUp, screen);
  });
}

ProgramDriver& ProgramDriver::DragAt(POINT from, POINT to) {
  return Then([this, from, to] {
    NextTime(kActionGapMs);
    QueueMouse(InputEvent::Kind::kMouseMove, from);
    QueueMouse(InputEvent::Kind::kButtonDown, from);
    // A stop halfway gives the program two moves with the button down: a drag from (10, 20) to
    // (50, 40) passes (30, 30).
    QueueMouse(InputEvent::Kind::kMouseMove, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
    QueueMouse(InputEvent::Kind::kMouseMove, to);
    QueueMouse(InputEvent::Kind::kButtonUp, to);
  });
}

// Queues no release, so the button stays down until a later step lets it go.
ProgramDriver& ProgramDriver::PressAt(POINT screen) {
  return Then([this, screen] {
    NextTime(kActionGapMs);
    QueueMouse(InputEvent::Kind::kMouseMove, screen);
    QueueMouse(InputEvent::Kind::kButtonDown, screen);
  });
}

ProgramDriver& ProgramDriver::Click(int controlId) {
  return When(
      "a click on control " + std::to_string(controlId),
      [controlId] {
        HWND control = Control(controlId);
        return control && IsWindowEnabled(control);
      },
      [this, controlId] {
        // The control is looked up again, not remembered from the condition. Turn calls both in
        // the same turn, so the program handles no input in between.
        RECT r;
        GetWindowRect(Control(controlId), &r);
        const POINT at = CenterOf(r);
        NextTime(kActionGapMs);
        QueueMouse(InputEvent::Kind::kMouseMove, at);
        QueueMouse(InputEvent::Kind::kButtonDown, at);
        QueueMouse(InputEvent::Kind::kButtonUp, at);
      });
}

// The button's id is also its control id in the box. The condition asks for both an active message
// box and this button in it, so other dialogs, or a box without the button, keep the step waiting.
ProgramDriver& ProgramDriver::Answer(int button) {
  return When(
      "a message box to answer with " + std::to_string(button),
      [button] { return IsMessageBox(ActiveWindow()) && FindControl(ActiveWindow(), button) != nullptr; },
      [this, button] {
        RECT r;
        GetWindowRect(FindControl(ActiveWindow(), button), &r);
        NextTime(kActionGapMs);
        QueueMouse(InputEvent::Kind::kMouseMove, CenterOf(r));
        QueueMouse(InputEvent::Kind::kButtonDown, CenterOf(r));
        QueueMouse(InputEvent::Kind::kButtonUp, CenterOf(r));
      });
}

// Makes one step for each level of the path, because a popup exists only after the program has
// handled the click before it. A path of two texts gives two steps, an empty path none.
ProgramDriver& ProgramDriver::ChooseMenu(std::initializer_list<std::string_view> path) {
  const std::vector<std::string> items(path.begin(), path.end());
  if (items.empty()) return *this;
  When(
      "the menu bar item " + items.front(),
      [bar = items.front()] { return BarItem(ActiveWindow(), bar) >= 0; },
      [this, bar = items.front()] {
        HWND window = ActiveWindow();
        // Not -1 here, because the condition has just found the item.
        const int index = BarItem(window, bar);
        const RECT barRect = MenuBarRect(window);
        const RECT outer = ScreenWindowRect(window);
        // The item's place is relative to the bar, and the bar's to the window, so both origins
        // are added: window at 100, bar at 4 and item at 50 give 154 on the desktop.
        const RECT item = Offset(LiveMenu(GetMenu(window))->items[static_cast<std::size_t>(index)].rect,
                                 outer.left + barRect.left, outer.top + barRect.top);
        NextTime(kActionGapMs);
        QueueMouse(InputEvent::Kind::kMouseMove, CenterOf(item));
        QueueMouse(InputEvent::Kind::kButtonDown, CenterOf(item));
        QueueMouse(InputEvent::Kind::kButtonUp, CenterOf(item));
      });
  for (std::size_t i = 1; i < items.size(); ++i) {
    When(
        "the menu item " + items[i],
        [text = items[i]] { return OpenMenu() && PopupItem(OpenMenu(), text) >= 0; },
        [this, text = items[i]] {
          HWND menuWindow = OpenMenu();
          const int index = PopupItem(menuWindow, text);
          // A popup's items are placed relative to its client area, so one origin is enough here.
          const RECT client = ScreenClientRect(menuWindow);
          const RECT item =
              Offset(LiveMenu(MenuOfWindow(menuWindow))->items[static_cast<std::size_t>(index)].rect,
                     client.left, client.top);
          NextTime(kActionGapMs);
          QueueMouse(InputEvent::Kind::kMouseMove, CenterOf(item));
          QueueMouse(InputEvent::Kind::kButtonDown, CenterOf(item));
          QueueMouse(InputEvent::Kind::kButtonUp, CenterOf(item));
        });
  }
  return *this;
}

HWND ProgramDriver::ActiveWindow() { return GetActiveWindow(); }

// Tests each visible window with a caption, unless it is minimized, in two ways: by the flag in
// its record and by the pixels of the composed desktop. The first mismatch ends the search and is
// returned.
std::string ProgramDriver::ActivationProblem() {
  HWND active = GetActiveWindow();
  const COLORREF activeColour = GetSysColor(COLOR_ACTIVECAPTION);
  const COLORREF inactiveColour = GetSysColor(COLOR_INACTIVECAPTION);
  const Frame& screen = ComposeDesktop();
  for (HWND top : TopLevelWindows()) {
    HWND__* w = Live(top);
    if (!w || !IsWindowVisible(top) || !HasCaption(w->style) || IsIconic(top)) continue;
    const bool wanted = top == active;
    const std::string name = "\"" + w->text + "\"";
    if (w->captionActive != wanted)
      return name + (wanted ? " is active but its caption is drawn inactive"
                            : " is not active but its caption is drawn active");
    // With equal caption colours the pixels cannot tell the states apart, so the record's flag has
    // to do.
    if (activeColour == inactiveColour) continue;
    // The caption's title strip (between its buttons) as the screen shows it, where no other
    // window covers it: mostly the caption's colour, with the title in another.
    RECT title = CaptionRect(top);
    // Cuts the buttons off the strip; an empty box means the window lacks that button. A caption
    // from 0 to 300 with a system box up to 18 and others from 264 and 282 leaves 18 to 264.
    for (LRESULT which : {HTSYSMENU, HTREDUCE, HTZOOM}) {
      const RECT box = CaptionButtonRect(top, which);
      if (IsRectEmpty(&box)) continue;
      if (which == HTSYSMENU)
        title.left = box.right;
      else
        title.right = std::min<int>(title.right, box.left);
    }
    const RECT caption = Offset(title, w->rect.left, w->rect.top);
    int activePixels = 0;
    int inactivePixels = 0;
    for (int y = caption.top; y < caption.bottom; ++y)
      for (int x = caption.left; x < caption.right; ++x) {
        // A window may reach beyond the desktop; those pixels do not exist in the frame.
        if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) continue;
        // Pixels covered by another window say nothing about this caption.
        if (TopLevelOf(WindowFromPoint(POINT{x, y})) != top) continue;
        const COLORREF shown = ColorFromRgbPixel(screen.At(x, y));
        // Each comparison adds 0 or 1; pixels in neither colour, such as most of the title's
        // letters, do not count.
        activePixels += shown == activeColour;
        inactivePixels += shown == inactiveColour;
      }
    // Fully covered or off the screen: there is nothing to judge.
    if (activePixels + inactivePixels == 0) continue;
    // The majority decides, because the title may be drawn in the other state's colour: 900 active
    // pixels against 40 inactive ones show an active caption. A tie counts as inactive.
    if ((activePixels > inactivePixels) != wanted)
      return name + (wanted ? " is active but the screen shows its caption inactive"
                            : " is not active but the screen shows its caption active");
  }
  return {};
}

HWND ProgramDriver::TopLevelWindow(std::string_view caption) { return FindWindow("", caption); }

std::string ProgramDriver::Text(HWND window) {
  std::string text;
  GetWindowText(window, text, 4096);
  return text;
}

// The active window comes first, so a dialog's control wins over one with the same id in a window
// behind it. The other visible top-level windows follow in list order; nullptr if none has the
// control.
HWND ProgramDriver::Control(int controlId) {
  if (HWND active = GetActiveWindow())
    if (HWND control = FindControl(active, controlId)) return control;
  for (HWND top : TopLevelWindows())
    if (IsWindowVisible(top))
      if (HWND control = FindControl(top, controlId)) return control;
  return nullptr;
}

std::string ProgramDriver::ControlText(int controlId) { return Text(Control(controlId)); }

std::string ProgramDriver::MessageBoxText() {
  HWND active = GetActiveWindow();
  return IsMessageBox(active) ? Text(FindControl(active, kMessageBoxTextId)) : std::string();
}

HWND ProgramDriver::HelpWindow() {
  HWND help = FindWindow(kHelpWindowClass, "");
  return help && IsWindowVisible(help) ? help : nullptr;
}

std::string ProgramDriver::HelpTopic() {
  HWND help = HelpWindow();
  // The help window's view carries the topic's title as its window text.
  return help ? Text(GetDlgItem(help, kHelpViewId)) : std::string();
}

// Popups are top-level windows with a class of their own, so they are found without knowing which
// window opened them.
HWND ProgramDriver::OpenMenu() {
  for (HWND top : TopLevelWindows()) {
    std::string name;
    GetClassName(top, name, 64);
    if (name == kMenuWindowClass && IsWindowVisible(top)) return top;
  }
  return nullptr;
}

COLORREF ProgramDriver::ScreenPixel(int x, int y) { return ColorFromRgbPixel(ComposeDesktop().At(x, y)); }

COLORREF ProgramDriver::ClientPixel(HWND window, int x, int y) {
  POINT p{x, y};
  // From the window's client coordinates to the desktop's, which ScreenPixel expects.
  ClientToScreen(window, &p);
  return ScreenPixel(p.x, p.y);
}

bool ProgramDriver::SaveScreenshot(const std::string& pngPath) { return WritePng(pngPath, ComposeDesktop()); }

bool ProgramDriver::SaveWindowShot(HWND window, const std::string& pngPath) {
  RECT r;
  GetWindowRect(window, &r);
  // The picture is cut out of the whole desktop, so whatever covers the window appears in it too.
  return WritePng(pngPath, ComposeDesktop(), r);
}
