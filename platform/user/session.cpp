// The desktop session: the presenter, what of the screen changed since it was last composed, and
// the end of the session the user asks for.
#include "platform/user/session.h"

#include <vector>

#include "platform/screen/presenter.h"
#include "platform/user/message_queue.h"
#include "platform/user/message_queue_internal.h"
#include "platform/user/rect.h"
#include "platform/user/session_internal.h"
#include "platform/user/window_list.h"

namespace {

// Keeps the one record of the desktop and gathers its screen changes into a single rectangle.
// Marking widens dirty, clipped to the screen, while held DC areas are added afresh at each query
// and so count until they are let go. Ending the session is a separate path that asks the
// top-level windows in turn and then tells those asked the outcome.
struct Session {
  Presenter* presenter = nullptr;
  RECT screen{};
  RECT dirty{};
  std::vector<std::pair<HDC, RECT>> held;
};

RECT HeldAreas(const Session& s) {
  RECT areas{};
  for (const auto& [dc, area] : s.held) areas = Union(areas, Intersection(area, s.screen));
  return areas;
}

Session& TheSession() {
  static Session session;
  return session;
}

}  // namespace

void StartSession(Presenter& presenter, int width, int height) {
  Session& s = TheSession();
  s.presenter = &presenter;
  s.screen = RECT{0, 0, width, height};
  s.dirty = s.screen;
}

void StopSession() { TheSession() = Session{}; }

bool DesktopIsOpen() { return TheSession().presenter != nullptr; }

Presenter* DesktopPresenter() { return TheSession().presenter; }

void MarkScreenDirty(const RECT& screenRect) {
  Session& s = TheSession();
  s.dirty = Union(s.dirty, Intersection(screenRect, s.screen));
}

void MarkWindowDirty(HWND window) {
  if (Live(window)) MarkScreenDirty(ScreenWindowRect(TopLevelOf(window)));
}

void HoldScreenArea(HDC dc, const RECT& screenRect) { TheSession().held.emplace_back(dc, screenRect); }

void LetGoScreenArea(HDC dc) {
  auto& held = TheSession().held;
  for (auto it = held.begin(); it != held.end(); ++it) {
    // Just the first entry for the DC goes, so a DC held twice must be let go twice. The area is
    // marked before erase, which invalidates the iterator.
    if (it->first != dc) continue;
    MarkScreenDirty(it->second);
    held.erase(it);
    return;
  }
}

bool ScreenChanged() {
  const Session& s = TheSession();
  const RECT held = HeldAreas(s);
  return !IsRectEmpty(&s.dirty) || !IsRectEmpty(&held);
}

RECT TakeScreenChanges() {
  Session& s = TheSession();
  const RECT changed = Union(s.dirty, HeldAreas(s));
  // The held list stays, so ScreenChanged remains true while a DC over a visible area is out.
  s.dirty = RECT{};
  return changed;
}

bool EndSession() {
  // A snapshot, since a window may create or destroy others while it is being asked.
  const std::vector<HWND> tops = TopLevelWindows();
  std::vector<HWND> asked;
  for (HWND top : tops) {
    if (!Live(top)) continue;
    // Listed before the question, so the window that refuses is told too: with A, B and C and a
    // refusal from B, A and B get FALSE and C hears nothing.
    asked.push_back(top);
    if (!SendMessage(top, WM_QUERYENDSESSION, 0, 0)) {
      for (HWND window : asked) SendMessage(window, WM_ENDSESSION, FALSE, 0);
      return false;
    }
  }
  for (HWND top : asked) SendMessage(top, WM_ENDSESSION, TRUE, 0);
  EndTaskNow();
  return true;
}

BOOL MessageBeep(UINT /*type*/) {
  if (Presenter* presenter = DesktopPresenter()) presenter->Beep();
  return TRUE;
}
