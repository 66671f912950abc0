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

struct Session {
  Presenter* presenter = nullptr;
  RECT screen{};
  RECT dirty{};
};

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

bool ScreenChanged() { return !IsRectEmpty(&TheSession().dirty); }

RECT TakeScreenChanges() {
  Session& s = TheSession();
  const RECT changed = s.dirty;
  s.dirty = RECT{};
  return changed;
}

bool EndSession() {
  const std::vector<HWND> tops = TopLevelWindows();
  std::vector<HWND> asked;
  for (HWND top : tops) {
    if (!Live(top)) continue;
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
