/*
 * Answers a modal dialog's messages: OK and Cancel both end it with TRUE, so the caller cannot
 * tell which was chosen.
 */
#include "app/about_box.h"

#include "platform/user/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/messages.h"

BOOL ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (wParam == IDOK || wParam == IDCANCEL) {
        EndDialog(dialog, TRUE);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}
