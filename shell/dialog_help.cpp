/*
 * Opens and quits the help file for a dialog; WM_DESTROY returns FALSE so that the dialog's own
 * procedure still sees it.
 */
#include "shell/dialog_help.h"

#include "platform/user/user.h"
#include "shell/shell_state.h"

BOOL DialogHelpMessage(HWND dialog, UINT message, WPARAM wParam, int helpButton, DWORD helpContext) {
  if (message == WM_COMMAND && wParam == static_cast<WPARAM>(helpButton)) {
    WinHelp(dialog, Shell().helpFile, HELP_CONTEXT, helpContext);
    return TRUE;
  }
  if (message == WM_DESTROY) WinHelp(dialog, Shell().helpFile, HELP_QUIT, 0);
  return FALSE;
}
