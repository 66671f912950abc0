// The program's message queue: posted messages and WM_QUIT, sending messages to window
// procedures, and the end of the program's task, after which no window hears anything more.
#include "platform/user/message_queue.h"

#include <deque>
#include <memory>

#include "platform/kernel/clock.h"
#include "platform/user/message_queue_internal.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// One instance serves the whole program. WM_QUIT is a flag and a code beside the deque rather than
// an entry in it, which is what lets posted messages go first.
struct Queue {
  std::deque<MSG> posted;
  bool quit = false;
  int quitCode = 0;
  bool taskEnded = false;
  MSG last;  // the message most recently taken
  int depth = 0;
  // Owns the records of destroyed windows until no procedure can still be using them.
  std::vector<std::unique_ptr<HWND__>> buried;
  HWND apart = nullptr;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

// A window's or a dialog's procedure called with the delivery depth counted, so that the windows
// destroyed meanwhile are freed only once no procedure runs any more; nothing once the task ended.
template <class Procedure>
LRESULT CallCounted(Procedure procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!procedure || TaskEnded()) return 0;
  Queue& q = TheQueue();
  // Calls nest: a procedure that sends a message raises the depth to 2, and it is 0 again only
  // when the outermost call has returned.
  ++q.depth;
  const LRESULT result = procedure(window, message, wParam, lParam);
  --q.depth;
  return result;
}

// The pair 0, 0 lets everything through; otherwise both ends count.
bool InRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

}  // namespace

bool TaskEnded() { return TheQueue().taskEnded; }

void EndTaskNow() { TheQueue().taskEnded = true; }

bool MatchesFilter(const MSG& message, HWND window, UINT first, UINT last) {
  if (!InRange(message.message, first, last)) return false;
  return !window || message.hwnd == window || IsChild(window, message.hwnd);
}

MSG QuitMessage() {
  MSG quit;
  quit.message = WM_QUIT;
  quit.wParam = static_cast<WPARAM>(TheQueue().quitCode);
  quit.time = GetTickCount();
  return quit;
}

// Messages that fail the filter are stepped over and keep their place. WM_QUIT is tested against
// the range alone, not the window, and comes only when no posted message fits: a WM_COMMAND posted
// before or after PostQuitMessage is still taken first by an open filter.
bool TakePostedMessage(MSG& message, HWND window, UINT first, UINT last, bool remove) {
  Queue& q = TheQueue();
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
    if (!MatchesFilter(*it, window, first, last)) continue;
    message = *it;
    if (remove) q.posted.erase(it);
    return true;
  }
  if (q.quit && InRange(WM_QUIT, first, last)) {
    message = QuitMessage();
    if (remove) q.quit = false;
    return true;
  }
  return false;
}

void NoteMessageTaken(const MSG& message) { TheQueue().last = message; }

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is allowed and queues a message that belongs to none; a handle that is no longer
  // live is refused.
  if (window && !LiveFor(window, "PostMessage")) return FALSE;
  MSG posted;
  posted.hwnd = window;
  posted.message = message;
  posted.wParam = wParam;
  posted.lParam = lParam;
  posted.time = GetTickCount();
  // Carries the cursor point of the message last taken, not of the moment of posting.
  posted.pt = TheQueue().last.pt;
  TheQueue().posted.push_back(posted);
  return TRUE;
}

// Calling this again before the quit is taken replaces the code; there is still just one WM_QUIT.
void PostQuitMessage(int exitCode) {
  TheQueue().quit = true;
  TheQueue().quitCode = exitCode;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* w = LiveFor(window, "SendMessage");
  if (!w) return 0;
  return Deliver(window, message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallCounted(procedure, window, message, wParam, lParam);
}

LRESULT CallDialogProc(DLGPROC procedure, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallCounted(procedure, dialog, message, wParam, lParam);
}

// Reads the procedure straight from the window, so the caller must know that it is live;
// SendMessage and DispatchMessage check first.
LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProc(window->procedure, window, message, wParam, lParam);
}

LRESULT DispatchMessage(const MSG* message) {
  // The window may have been destroyed while its message waited; the message is then dropped.
  if (!Live(message->hwnd)) return 0;
  return Deliver(message->hwnd, message->message, message->wParam, message->lParam);
}

DWORD GetTickCount() { return static_cast<DWORD>(ProgramClock().NowMicroseconds() / 1000); }

int DeliveryDepth() { return TheQueue().depth; }

// Takes ownership, so a window must be buried once and not deleted elsewhere.
void BuryWindow(HWND window) { TheQueue().buried.emplace_back(window); }

// Call only at depth 0, as the retrieval functions do; a procedure still running might be using
// its window's record.
void FreeBuriedWindows() { TheQueue().buried.clear(); }

void SetWindowApart(HWND window) { TheQueue().apart = window; }

bool IsMessageApart(const MSG& message) {
  const HWND apart = TheQueue().apart;
  if (!apart || !Live(apart)) return false;
  // Climbs from the message's window through its parents, so children at any depth count. A
  // message without a window is not apart.
  for (HWND w = message.hwnd; w && Live(w); w = w->parent)
    if (w == apart) return true;
  return false;
}

// The depth is left alone, as calls still under way count themselves back down.
void ResetQueue() {
  Queue& q = TheQueue();
  q.posted.clear();
  q.quit = false;
  q.quitCode = 0;
  q.taskEnded = false;
  q.last = MSG{};
  q.buried.clear();
  q.apart = nullptr;
}
