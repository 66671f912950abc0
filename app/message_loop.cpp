/*
 * Routes messages for the main loop and for yielding operations through the same
 * HandleLoopMessage, with the window handles taken afresh from the shared shell state for each
 * message.
 */
#include "app/message_loop.h"

#include "platform/user/accelerator.h"
#include "platform/user/dialog.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "shell/shell_state.h"

void HandleLoopMessage(MSG& message) {
  const ShellState& shell = Shell();
  for (HWND modeless : {shell.quickView, shell.overview, shell.watchBox})
    if (modeless && IsWindow(modeless) && IsDialogMessage(modeless, &message)) return;
  if (shell.mainWindow && TranslateAccelerator(shell.mainWindow, shell.accelerators, &message)) return;
  TranslateMessage(&message);
  DispatchMessage(&message);
}

int ShellPumpMessages() {
  MSG message;
  while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    // The end of the program belongs to the main loop; taken here it would be lost.
    if (message.message == WM_QUIT) {
      // Posted again so that the main loop's GetMessage still ends; looping on instead of
      // returning would only fetch it here again.
      PostQuitMessage(static_cast<int>(message.wParam));
      return 0;
    }
    HandleLoopMessage(message);
  }
  return 0;
}
