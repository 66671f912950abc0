// The system information of the debug mode's menu asks for "SystemInfoBox", a template the
// program never had: the dialog cannot be made, and the command shows nothing.
#include "formats/info_dialogs.h"
#include "platform/kernel/module.h"
#include "platform/user/user.h"

BOOL SYSTEMINFODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
    EndDialog(dialog, wParam == IDOK ? 1 : 0);
    return TRUE;
  }
  return FALSE;
}

void SystemInfoDialog(HWND owner) { DialogBox(ProgramInstance(), "SystemInfoBox", owner, SYSTEMINFODLGPROC); }
