#include "platform/user/modal_loop.h"

#include "platform/user/message_queue.h"

bool RunModalLoop(const ModalLoop& loop) {
  MSG message;
  while (loop.running()) {
    // Nothing yields here: the presenter (a test script) gets its turn only when the loop waits,
    // after the idle notice, never between two messages that are already there.
    if (!PeekMessage(&message, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
      if (loop.idle) loop.idle();
      if (loop.running() && !PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE | PM_NOYIELD)) WaitMessage();
      continue;
    }
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    loop.handle(message);
  }
  return true;
}
