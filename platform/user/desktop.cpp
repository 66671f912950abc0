// The desktop session: the desktop window (the background, and the titles of minimised
// windows), composing the screen from the top-level windows' pictures, showing it through the
// presenter, and the end of the session.
#include "platform/user/desktop.h"

#include <algorithm>
#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/gdi/draw_text.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/screen/compositor.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/input_internal.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/queue_internal.h"
#include "platform/user/rect.h"
#include "platform/user/system_classes.h"
#include "platform/user/window.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_layout.h"

namespace {

// The shortest time between two throttled pictures, about 60 a second.
constexpr std::uint32_t kPresentIntervalMs = 16;

// The state shared by all functions here. It is replaced as a whole on opening and closing, and a
// null presenter means that no desktop is open. Outside dirty, frame matches what was last
// composed.
struct Session {
  Presenter* presenter = nullptr;
  HWND desktop = nullptr;
  Frame frame;
  RECT dirty{};
  std::uint64_t paletteGeneration = 0;
  std::uint32_t lastPresentMs = 0;
  bool taskEnded = false;
  std::string title;
};

Session& TheSession() {
  static Session session;
  return session;
}

// The desktop window paints the background and, below each minimised window, its title.
LRESULT DesktopProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT all;
    GetClientRect(window, &all);
    FillSys(reinterpret_cast<HDC>(wParam), all, COLOR_BACKGROUND);
    return 1;
  }
  if (message != WM_PAINT) return DefWindowProc(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (dc) {
    HGDIOBJ font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (HWND top : TopLevelWindows()) {
      HWND__* t = Live(top);
      if (!(t->style & WS_MINIMIZE) || !(t->style & WS_VISIBLE)) continue;
      const bool active = top == GetActiveWindow();
      RECT label{t->rect.left - 20, t->rect.bottom + 2, t->rect.right + 20, t->rect.bottom + 2};
      // DT_CALCRECT only measures: it fits the rectangle to the wrapped text and draws nothing.
      DrawText(dc, t->text, &label, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
      const int width = label.right - label.left;
      const int center = (t->rect.left + t->rect.right) / 2;
      // For an icon from x 100 to 132 the text may wrap within 80 to 152. If it measures 50 wide,
      // the centre 116 gives left 90 and right 142, one pixel of margin on each side.
      label.left = center - width / 2 - 1;
      label.right = label.left + width + 2;
      if (active) FillSys(dc, label, COLOR_ACTIVECAPTION);
      DrawLabel(dc, t->text, label, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX,
                GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
    }
    // The old font goes back before EndPaint gives up the device context.
    SelectObject(dc, font);
  }
  EndPaint(window, &paint);
  return 0;
}

// Tells the palette code whether a surface belongs to the active window, by comparing addresses.
// OpenDesktop installs it and CloseDesktop takes it out.
bool ForegroundSurface(const Surface& surface) {
  HWND active = GetActiveWindow();
  return active && Live(active)->surface.get() == &surface;
}

std::vector<Layer> Layers() {
  Session& s = TheSession();
  std::vector<Layer> layers;
  layers.push_back(Layer{Live(s.desktop)->surface.get(), 0, 0});
  const auto& tops = TopLevelWindows();
  // The list runs from front to back and layers are laid from the bottom up, so it is walked in
  // reverse over the desktop.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    HWND__* w = Live(*it);
    if ((w->style & WS_VISIBLE) && w->surface)
      layers.push_back(Layer{w->surface.get(), w->rect.left, w->rect.top});
  }
  return layers;
}

// Rebuilds one area of the frame, then inverts the caret over it.
void Compose(const RECT& area) {
  Session& s = TheSession();
  const std::vector<Layer> layers = Layers();
  ComposeFrame(s.frame, layers, DisplaySystemPalette(), area);
  RECT caret;
  if (VisibleCaretRect(caret)) {
    // The caret shows only where its window is on top.
    const POINT corner{caret.left, caret.top};
    // The inversion is confined to the area just composed. Elsewhere the frame still holds the
    // inverted caret, and inverting again would wipe it out.
    if (TopLevelOf(WindowFromPoint(corner)) == TopLevelOf(CaretWindow()))
      InvertFrameRect(s.frame, Intersection(caret, area));
  }
}

void FollowActiveTitle() {
  Session& s = TheSession();
  HWND active = GetActiveWindow();
  const std::string title = active ? Live(active)->text : std::string();
  // The presenter hears of a title only when it differs from the last one; no active window counts
  // as an empty title.
  if (title != s.title) {
    s.title = title;
    s.presenter->SetTitle(title);
  }
}

}  // namespace

void OpenDesktop(Presenter& presenter) {
  Session& s = TheSession();
  s = Session{};
  s.presenter = &presenter;
  ResetQueue();
  RegisterSystemClasses();
  SetPaletteForegroundTest(ForegroundSurface);
  const DisplayConfig& config = CurrentDisplayConfig();
  s.frame = Frame(config.width, config.height);
  s.dirty = RECT{0, 0, config.width, config.height};
  WNDCLASS desktopClass;
  desktopClass.lpfnWndProc = DesktopProc;
  desktopClass.lpszClassName = "#32769";
  // The class must be registered before FindClassRecord can look it up for the window below.
  RegisterSystemClass(desktopClass);
  auto record = std::make_unique<HWND__>();
  // Ownership leaves the unique_ptr here; CloseDesktop gives the record up through BuryWindow and
  // FreeBuriedWindows.
  HWND desktop = record.release();
  desktop->windowClass = FindClassRecord("#32769");
  desktop->procedure = DesktopProc;
  desktop->style = WS_POPUP | WS_VISIBLE;
  desktop->rect = RECT{0, 0, config.width, config.height};
  desktop->client = desktop->rect;
  desktop->surface = std::make_unique<Surface>(config.width, config.height, DisplayPixelFormat());
  s.desktop = desktop;
  RegisterWindow(desktop);
  InvalidateRect(desktop, nullptr, TRUE);
}

void CloseDesktop() {
  Session& s = TheSession();
  if (!s.presenter) return;
  // Set first, so PresentDesktop does nothing while the windows are being taken down.
  s.taskEnded = true;
  while (!TopLevelWindows().empty()) {
    HWND top = TopLevelWindows().front();
    // If a window cannot be destroyed it is forgotten instead, since the loop ends only when the
    // list is empty.
    if (!DestroyWindow(top)) ForgetWindow(top);
  }
  ForgetWindow(s.desktop);
  BuryWindow(s.desktop);
  FreeBuriedWindows();
  DiscardInput();
  ResetKeyboard();
  ResetMouse();
  ResetCaret();
  ResetInputOwners();
  ResetQueue();
  ForgetWindowClasses();
  ForgetMenus();
  SetPaletteForegroundTest(nullptr);
  // The presenter is null again, so DesktopIsOpen gives false and a second call returns at once.
  s = Session{};
}

bool DesktopIsOpen() { return TheSession().presenter != nullptr; }

Presenter* DesktopPresenter() { return TheSession().presenter; }

HWND GetDesktopWindow() { return TheSession().desktop; }

void MarkScreenDirty(const RECT& screenRect) {
  Session& s = TheSession();
  // One rectangle covers all changes: corners at 0 to 10 and 90 to 100 join into 0 to 100 both
  // ways. Parts off the screen are cut away first.
  s.dirty = Union(s.dirty, Intersection(screenRect, RECT{0, 0, s.frame.width, s.frame.height}));
}

void MarkWindowDirty(HWND window) {
  // A change in a child marks its whole top-level window, since the screen is composed from
  // top-level pictures.
  if (Live(window)) MarkScreenDirty(ScreenWindowRect(TopLevelOf(window)));
}

const Frame& ComposeDesktop() {
  Session& s = TheSession();
  // The frame holds everything but what changed since it was last composed.
  const std::uint64_t generation = DisplaySystemPalette().Generation();
  // A changed system palette can alter the colour of any pixel, so the whole frame is composed
  // again.
  if (generation != s.paletteGeneration) {
    s.paletteGeneration = generation;
    s.dirty = RECT{0, 0, s.frame.width, s.frame.height};
  }
  if (!IsRectEmpty(&s.dirty)) Compose(s.dirty);
  s.dirty = RECT{};
  return s.frame;
}

void PresentDesktop(bool throttled) {
  Session& s = TheSession();
  if (!s.presenter || s.taskEnded) return;
  // The title is followed before the test for frames, so it reaches a presenter that shows none.
  FollowActiveTitle();
  if (!s.presenter->ShowsFrames()) return;
  const std::uint64_t generation = DisplaySystemPalette().Generation();
  if (generation != s.paletteGeneration) {
    s.paletteGeneration = generation;
    s.dirty = RECT{0, 0, s.frame.width, s.frame.height};
  }
  if (IsRectEmpty(&s.dirty)) return;
  const std::uint32_t now = GetTickCount();
  // A skipped call keeps dirty, so a later one shows the change. Unsigned subtraction survives the
  // wrap of the tick count: from 0xFFFFFFF8 to 8 is 16, enough to present.
  if (throttled && now - s.lastPresentMs < kPresentIntervalMs) return;
  s.lastPresentMs = now;
  Compose(s.dirty);
  s.dirty = RECT{};
  s.presenter->Present(s.frame);
}

bool TaskEnded() { return TheSession().taskEnded; }

void EndTaskNow() {
  Session& s = TheSession();
  s.taskEnded = true;
  DiscardInput();
}

bool EndSession() {
  // A copy is walked because a window may be created or destroyed while it answers.
  const std::vector<HWND> tops = TopLevelWindows();
  std::vector<HWND> asked;
  for (HWND top : tops) {
    if (!Live(top)) continue;
    asked.push_back(top);
    if (!SendMessage(top, WM_QUERYENDSESSION, 0, 0)) {
      // One refusal calls off the end. Those already asked, the refusing window included, hear
      // FALSE, and the rest are never asked.
      for (HWND window : asked) SendMessage(window, WM_ENDSESSION, FALSE, 0);
      return false;
    }
  }
  // TRUE goes out only after every window has agreed, and before the input is discarded.
  for (HWND top : asked) SendMessage(top, WM_ENDSESSION, TRUE, 0);
  EndTaskNow();
  return true;
}
