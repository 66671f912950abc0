// Mouse messages: which window a mouse event goes to (the capture, else the window under the
// cursor, asked with WM_NCHITTEST), the cursor shape (WM_SETCURSOR), activation by a click
// (WM_MOUSEACTIVATE), double clicks, and client or frame messages.
#include "platform/user/mouse_input.h"

#include <cstdlib>

#include "platform/user/cursor.h"
#include "platform/user/focus.h"
#include "platform/user/focus_internal.h"
#include "platform/user/keyboard.h"
#include "platform/user/message_queue.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_list.h"

namespace {

// The limit is inclusive: a second press 500 ms after the first still makes a double click, one
// 501 ms after does not.
constexpr DWORD kDoubleClickMs = 500;

// The one record of the mouse, built up from the raw events in the order they arrive. The button
// flags follow the presses and releases seen here, and the last* fields describe the previous
// press that went through IsDoubleClick.
struct MouseState {
  POINT cursor{};
  bool left = false;
  bool right = false;
  // The last button press, for double clicks.
  HWND lastWindow = nullptr;
  UINT lastMessage = 0;
  LRESULT lastHit = HTNOWHERE;
  DWORD lastTime = 0;
  POINT lastPoint{};
  bool lastWasDouble = false;
};

MouseState& Mouse() {
  static MouseState state;
  return state;
}

// A button other than the left counts as the right one, and an event that is neither a press nor a
// release becomes WM_MOUSEMOVE.
UINT ButtonMessage(const InputEvent& raw) {
  const bool left = raw.button == InputEvent::Button::kLeft;
  switch (raw.kind) {
    case InputEvent::Kind::kButtonDown:
      return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    case InputEvent::Kind::kButtonUp:
      return left ? WM_LBUTTONUP : WM_RBUTTONUP;
    default:
      return WM_MOUSEMOVE;
  }
}

// MakeMouseMessage updates the button flags before calling this, so a press carries its own
// button's flag and a release no longer does. GetKeyState is negative while a key is held.
WPARAM KeyFlags(const MouseState& mouse) {
  WPARAM flags = 0;
  if (mouse.left) flags |= MK_LBUTTON;
  if (mouse.right) flags |= MK_RBUTTON;
  if (GetKeyState(VK_SHIFT) < 0) flags |= MK_SHIFT;
  if (GetKeyState(VK_CONTROL) < 0) flags |= MK_CONTROL;
  return flags;
}

// Walks up from the window through its parents and stops after the first one that is not WS_CHILD,
// so a disabled dialog blocks its controls, but a disabled owner does not block a popup.
bool EnabledChain(HWND window) {
  for (HWND__* w = Live(window); w; w = (w->style & WS_CHILD) ? Live(w->parent) : nullptr)
    if (w->style & WS_DISABLED) return false;
  return true;
}

// A second press of the same button on the same place soon after the first.
bool IsDoubleClick(MouseState& mouse, HWND window, UINT message, LRESULT hit, DWORD time, POINT point) {
  // The unsigned time difference stays right when the millisecond clock wraps. Excluding
  // lastWasDouble keeps a third quick press from pairing with the second: presses at 0, 200, 400
  // and 600 ms give single, double, single, double.
  const bool twice = !mouse.lastWasDouble && mouse.lastWindow == window && mouse.lastMessage == message &&
                     mouse.lastHit == hit && time - mouse.lastTime <= kDoubleClickMs &&
                     std::abs(point.x - mouse.lastPoint.x) <= 4 && std::abs(point.y - mouse.lastPoint.y) <= 4;
  // The press is recorded whatever the answer, since the next press is compared with this one.
  mouse.lastWindow = window;
  mouse.lastMessage = message;
  mouse.lastHit = hit;
  mouse.lastTime = time;
  mouse.lastPoint = point;
  mouse.lastWasDouble = twice;
  return twice;
}

int HitTest(HWND window, POINT screen) {
  return static_cast<int>(SendMessage(window, WM_NCHITTEST, 0, MAKEPOINTPARAM(screen.x, screen.y)));
}

// The window among children (the top of their Z order first) that takes the point, and its
// hit-test code. A window that answers HTTRANSPARENT lets the search go on to the windows
// beneath it.
HWND ChildUnder(const std::vector<HWND>& children, POINT screen, LRESULT& hit) {
  for (HWND child : children) {
    HWND__* c = Live(child);
    if (!c || !(c->style & WS_VISIBLE) || !Contains(ScreenWindowRect(child), screen)) continue;
    if (Contains(ScreenClientRect(child), screen) && !c->children.empty()) {
      // The list is copied because WM_NCHITTEST runs window procedures, which may create, destroy
      // or reorder children during the walk. Live then skips handles that died meanwhile.
      const std::vector<HWND> inner = c->children;
      if (HWND deeper = ChildUnder(inner, screen, hit)) return deeper;
    }
    // Asked only when no deeper child took the point, so this answer replaces any HTTRANSPARENT
    // the inner search left in hit.
    hit = HitTest(child, screen);
    if (hit != HTTRANSPARENT) return child;
  }
  return nullptr;
}

// Unlike ChildUnder, the search ends at the first visible top-level window holding the point,
// whatever that window answers. Its children are tried only when the point is in its client area.
HWND WindowUnder(POINT screen, LRESULT& hit) {
  const std::vector<HWND> tops = TopLevelWindows();
  for (HWND top : tops) {
    HWND__* t = Live(top);
    if (!t || !(t->style & WS_VISIBLE) || !Contains(t->rect, screen)) continue;
    if (Contains(ScreenClientRect(top), screen)) {
      const std::vector<HWND> children = t->children;
      if (HWND child = ChildUnder(children, screen, hit)) return child;
    }
    hit = HitTest(top, screen);
    return top;
  }
  return nullptr;
}

}  // namespace

POINT CursorPosition() { return Mouse().cursor; }

bool MakeMouseMessage(const InputEvent& raw, MSG& message) {
  MouseState& mouse = Mouse();
  const POINT screen{raw.x, raw.y};
  mouse.cursor = screen;
  const UINT button = ButtonMessage(raw);
  if (raw.kind == InputEvent::Kind::kButtonDown || raw.kind == InputEvent::Kind::kButtonUp) {
    const bool down = raw.kind == InputEvent::Kind::kButtonDown;
    (raw.button == InputEvent::Button::kLeft ? mouse.left : mouse.right) = down;
  }
  message.pt = screen;
  message.time = raw.timeMs;

  if (HWND capture = GetCapture()) {
    POINT client = screen;
    ScreenToClient(capture, &client);
    message.hwnd = capture;
    message.message = button;
    // A loop that keeps the capture across clicks (a menu opened by the first press) still
    // hears the second press of a double click as one, by the rule of the window beneath.
    if (raw.kind == InputEvent::Kind::kButtonDown) {
      const LRESULT hit = HitTest(capture, screen);
      const bool wantsDouble = hit != HTCLIENT || (Live(capture)->windowClass->info.style & CS_DBLCLKS);
      if (IsDoubleClick(mouse, capture, button, hit, raw.timeMs, screen) && wantsDouble)
        message.message = button + 2;
    }
    message.wParam = KeyFlags(mouse);
    message.lParam = MAKEPOINTPARAM(client.x, client.y);
    return true;
  }

  LRESULT hit = HTNOWHERE;
  HWND window = WindowUnder(screen, hit);
  if (!window) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return false;
  }
  if (!EnabledChain(window)) hit = HTERROR;
  SendMessage(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
              MAKELONG(static_cast<WORD>(hit), static_cast<WORD>(button)));
  if (hit == HTERROR) return false;

  if (raw.kind == InputEvent::Kind::kButtonDown) {
    HWND top = TopLevelOf(window);
    if (top != GetActiveWindow()) {
      const LRESULT answer = SendMessage(window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                         MAKELONG(static_cast<WORD>(hit), static_cast<WORD>(button)));
      if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) ActivateWindow(top, WA_CLICKACTIVE);
      if (answer == MA_ACTIVATEANDEAT) return false;
      if (!Live(window)) return false;
    }
  }

  UINT kind = button;
  if (raw.kind == InputEvent::Kind::kButtonDown) {
    const bool wantsDouble = hit != HTCLIENT || (Live(window)->windowClass->info.style & CS_DBLCLKS);
    if (IsDoubleClick(mouse, window, button, hit, raw.timeMs, screen) && wantsDouble) kind = button + 2;
  }
  message.hwnd = window;
  if (hit == HTCLIENT) {
    POINT client = screen;
    ScreenToClient(window, &client);
    message.message = kind;
    message.wParam = KeyFlags(mouse);
    message.lParam = MAKEPOINTPARAM(client.x, client.y);
  } else {
    message.message = kind - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    message.wParam = static_cast<WPARAM>(hit);
    message.lParam = MAKEPOINTPARAM(screen.x, screen.y);
  }
  return true;
}

void ResetMouse() { Mouse() = MouseState{}; }
