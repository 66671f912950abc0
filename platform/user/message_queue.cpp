#include "platform/user/message_queue.h"

#include <deque>
#include <memory>

#include "platform/kernel/clock.h"
#include "platform/user/change_watch.h"
#include "platform/user/desktop.h"
#include "platform/user/queue_internal.h"
#include "platform/user/window.h"
#include "platform/user/window_internal.h"

namespace {

struct Queue {
  std::deque<MSG> posted;
  bool quit = false;
  int quitCode = 0;
  MSG last;  // the message most recently taken
  int depth = 0;
  std::vector<std::unique_ptr<HWND__>> buried;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

bool InRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

MSG QuitMessage() {
  MSG quit;
  quit.message = WM_QUIT;
  quit.wParam = static_cast<WPARAM>(TheQueue().quitCode);
  quit.time = GetTickCount();
  return quit;
}

// The stages in their order: posted messages, WM_QUIT, input, paint requests.
bool Take(MSG* message, HWND window, UINT first, UINT last, bool remove) {
  Queue& q = TheQueue();
  if (TaskEnded()) {
    *message = QuitMessage();
    return true;
  }
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
    if (!MatchesFilter(*it, window, first, last)) continue;
    *message = *it;
    if (remove) q.posted.erase(it);
    return true;
  }
  if (q.quit && InRange(WM_QUIT, first, last)) {
    *message = QuitMessage();
    if (remove) q.quit = false;
    return true;
  }
  GatherInput();
  if (TakeInputMessage(*message, window, first, last, remove)) return true;
  return TakePaintMessage(*message, window, first, last);
}

bool Retrieve(MSG* message, HWND window, UINT first, UINT last, bool remove) {
  if (!Take(message, window, first, last, remove)) return false;
  if (remove) TheQueue().last = *message;
  return true;
}

}  // namespace

bool MatchesFilter(const MSG& message, HWND window, UINT first, UINT last) {
  if (!InRange(message.message, first, last)) return false;
  return !window || message.hwnd == window || IsChild(window, message.hwnd);
}

BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove) {
  if (DeliveryDepth() == 0) FreeBuriedWindows();
  const bool removing = (remove & PM_REMOVE) != 0;
  if (Retrieve(message, window, first, last, removing)) return TRUE;
  // Nothing waits: the screen catches up, and a script gets its turn before the answer.
  PresentDesktop(true);
  if (remove & PM_NOYIELD) return FALSE;
  if (Presenter* presenter = DesktopPresenter()) presenter->Idle();
  return Retrieve(message, window, first, last, removing) ? TRUE : FALSE;
}

BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last) {
  if (DeliveryDepth() == 0) FreeBuriedWindows();
  while (!Retrieve(message, window, first, last, true)) WaitMessage();
  return message->message != WM_QUIT;
}

void WaitMessage() {
  MSG probe;
  if (Take(&probe, nullptr, 0, 0, false)) return;
  LookForChanges();
  if (Take(&probe, nullptr, 0, 0, false)) return;
  PresentDesktop(false);
  Presenter* presenter = DesktopPresenter();
  // With no presenter, or a presenter that will never deliver again, nothing can ever arrive:
  // the program's session is over.
  if (!presenter || !presenter->WaitEvent()) EndTaskNow();
  // A setting changed while the program waited is read again before the input is taken.
  LookForChanges();
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && !Live(window)) return FALSE;
  MSG posted;
  posted.hwnd = window;
  posted.message = message;
  posted.wParam = wParam;
  posted.lParam = lParam;
  posted.time = GetTickCount();
  posted.pt = TheQueue().last.pt;
  TheQueue().posted.push_back(posted);
  return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* w = Live(window);
  if (!w) return 0;
  return Deliver(window, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!procedure || TaskEnded()) return 0;
  Queue& q = TheQueue();
  ++q.depth;
  const LRESULT result = procedure(window, message, wParam, lParam);
  --q.depth;
  return result;
}

LRESULT CallDialogProc(DLGPROC procedure, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!procedure || TaskEnded()) return 0;
  Queue& q = TheQueue();
  ++q.depth;
  const LRESULT result = procedure(dialog, message, wParam, lParam);
  --q.depth;
  return result;
}

LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProc(window->procedure, window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  TheQueue().quit = true;
  TheQueue().quitCode = exitCode;
}

LRESULT DispatchMessage(const MSG* message) {
  if (!Live(message->hwnd)) return 0;
  return Deliver(message->hwnd, message->message, message->wParam, message->lParam);
}

DWORD GetTickCount() { return static_cast<DWORD>(ProgramClock().NowMicroseconds() / 1000); }

int DeliveryDepth() { return TheQueue().depth; }

void BuryWindow(HWND window) { TheQueue().buried.emplace_back(window); }

void FreeBuriedWindows() { TheQueue().buried.clear(); }

void ResetQueue() {
  Queue& q = TheQueue();
  q.posted.clear();
  q.quit = false;
  q.quitCode = 0;
  q.last = MSG{};
  q.buried.clear();
}
