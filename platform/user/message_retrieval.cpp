// Taking messages from the queue. The stages come in their order: posted messages, WM_QUIT, the
// keyboard and mouse input (made into messages as it is taken, so that it goes where the focus
// and the capture are now), then paint requests. Once the task has ended there is only WM_QUIT.
#include "platform/screen/presenter.h"
#include "platform/user/change_watch.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/input_queue.h"
#include "platform/user/keyboard.h"
#include "platform/user/message_queue.h"
#include "platform/user/message_queue_internal.h"
#include "platform/user/painting_internal.h"
#include "platform/user/session.h"

namespace {

bool Take(MSG* message, HWND window, UINT first, UINT last, bool remove) {
  if (TaskEnded()) {
    *message = QuitMessage();
    return true;
  }
  if (TakePostedMessage(*message, window, first, last, remove)) return true;
  GatherInput();
  if (TakeInputMessage(*message, window, first, last, remove)) return true;
  return TakePaintMessage(*message, window, first, last);
}

bool Retrieve(MSG* message, HWND window, UINT first, UINT last, bool remove) {
  for (;;) {
    if (!Take(message, window, first, last, remove)) return false;
    const bool apart = IsMessageApart(*message);
    // A look without taking does not leave the window apart's message for the program to see.
    if (apart && !remove) Take(message, window, first, last, true);
    if (remove || apart) NoteMessageTaken(*message);
    if (!apart) return true;
    TranslateMessage(message);
    DispatchMessage(message);
  }
}

}  // namespace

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
