/*
 * Looks up the help file's name for each WinHelp call, and quits help before ending the dialog,
 * whose window the call still needs.
 */
#include "formats/dialog_help.h"

#include <string>

#include "formats/file_names.h"
#include "platform/user/dialog.h"
#include "platform/user/winhelp.h"

namespace {

std::string HelpFile() {
  std::string file;
  GetHelpFileName(file);
  return file;
}

}  // namespace

void ShowDialogHelp(HWND dialog, DWORD helpContext) {
  WinHelp(dialog, HelpFile(), HELP_CONTEXT, helpContext);
}

void EndHelpedDialog(HWND dialog, int result) {
  WinHelp(dialog, HelpFile(), HELP_QUIT, 0);
  EndDialog(dialog, result);
}
