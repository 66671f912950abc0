// Focus, activation, capture and enabling.
#include "platform/user/focus.h"

#include "platform/user/focus_internal.h"
#include "platform/user/message_queue.h"
#include "platform/user/session_internal.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// One record shared by the whole module. Its handles can go stale when a window is destroyed, so
// the getters below pass them through Live instead of returning the fields as they are.
struct InputOwners {
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
};

InputOwners& Owners() {
  static InputOwners owners;
  return owners;
}

// The equality test is needed because IsChild does not count a window as its own child.
bool Within(HWND window, HWND ancestor) { return window == ancestor || IsChild(ancestor, window); }

}  // namespace

HWND GetFocus() { return Live(Owners().focus); }
HWND GetActiveWindow() { return Live(Owners().active); }
HWND GetCapture() { return Live(Owners().capture); }

HWND SetFocus(HWND window) {
  InputOwners& owners = Owners();
  HWND previous = GetFocus();
  if (window && !LiveFor(window, "SetFocus")) return previous;
  if (window == previous) return previous;
  if (window) {
    HWND top = TopLevelOf(window);
    // Activation comes before the focus change, which keeps the focus inside the active window.
    // Focusing a child of an inactive window therefore sends the activation messages first and the
    // focus messages after.
    if (top != GetActiveWindow()) {
      ActivateWindow(top, WA_ACTIVE);
      // Activation may have put the focus where it wanted; the caller's choice comes last.
      previous = GetFocus();
      // Handlers that ran during activation may have destroyed the window or already given it the
      // focus; in both cases nothing is left to do.
      if (!Live(window) || previous == window) return previous;
    }
  }
  // Cleared before WM_KILLFOCUS goes out, so a handler that asks for the focus finds none. Live is
  // checked again afterwards because that handler may destroy the window about to get the focus.
  owners.focus = nullptr;
  if (previous) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  if (window && Live(window)) {
    owners.focus = window;
    SendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  }
  return previous;
}

void ActivateWindow(HWND window, WPARAM how) {
  InputOwners& owners = Owners();
  HWND previous = GetActiveWindow();
  if (window == previous) return;
  if (previous) {
    SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
    SendMessage(previous, WM_ACTIVATE, WA_INACTIVE,
                MAKELONG(WindowWord(window), static_cast<WORD>(IsIconic(previous) ? 1 : 0)));
  }
  // Recorded before the new window hears of it: a WM_ACTIVATE handler that calls SetFocus on a
  // child then finds its top-level window active already and does not activate it a second time.
  owners.active = window;
  // Reached for nullptr, and for a window destroyed by the old one's handlers: nothing is active
  // and the focus goes too.
  if (!Live(window)) {
    owners.active = nullptr;
    SetFocus(nullptr);
    return;
  }
  RaiseTopLevel(window);
  MarkWindowDirty(window);
  SendMessage(window, WM_QUERYNEWPALETTE, 0, 0);
  SendMessage(window, WM_NCACTIVATE, TRUE, 0);
  SendMessage(window, WM_ACTIVATE, how,
              MAKELONG(WindowWord(previous), static_cast<WORD>(IsIconic(window) ? 1 : 0)));
  // The focus belongs inside the active window; one left behind in the old window goes.
  if (GetFocus() && !Within(GetFocus(), window)) SetFocus(nullptr);
}

HWND SetActiveWindow(HWND window) {
  HWND previous = GetActiveWindow();
  if (window && !IsTopLevel(window)) window = TopLevelOf(window);
  if (window && LiveFor(window, "SetActiveWindow")) ActivateWindow(window, WA_ACTIVE);
  return previous;
}

HWND SetCapture(HWND window) {
  HWND previous = GetCapture();
  // When LiveFor yields nullptr, that is what gets stored, so a rejected handle ends the capture.
  Owners().capture = LiveFor(window, "SetCapture");
  return previous;
}

void ReleaseCapture() { Owners().capture = nullptr; }

BOOL IsWindowEnabled(HWND window) {
  HWND__* w = LiveFor(window, "IsWindowEnabled");
  return w && !(w->style & WS_DISABLED);
}

BOOL EnableWindow(HWND window, BOOL enable) {
  HWND__* w = LiveFor(window, "EnableWindow");
  if (!w) return FALSE;
  const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  // Already in the state asked for: enabling an enabled window compares true with true, returns
  // FALSE and sends no WM_ENABLE.
  if ((enable != FALSE) == !wasDisabled) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    // The style bit is set first, so a WM_KILLFOCUS handler already sees the window disabled.
    // Children count too: focus or capture held by one of them is dropped.
    if (GetFocus() && Within(GetFocus(), window)) SetFocus(nullptr);
    if (GetCapture() && Within(GetCapture(), window)) ReleaseCapture();
  }
  SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

void ForgetInputOwners(HWND window) {
  InputOwners& owners = Owners();
  // Clears the fields directly rather than through SetFocus, so no messages are sent from here. A
  // focus handle that is no longer live is dropped as well, whichever window is going away.
  if (owners.focus && (owners.focus == window || !Live(owners.focus))) owners.focus = nullptr;
  if (owners.capture == window) owners.capture = nullptr;
  if (owners.active == window) owners.active = nullptr;
}

void ResetInputOwners() { Owners() = InputOwners{}; }
