// The file information dialog ("FileInfoBox"): the facts a header reader found, shown for
// ShowFileInfo.
#include "formats/drive_routines.h"
#include "formats/facts_dialog.h"
#include "formats/file_facts.h"
#include "formats/info_dialogs.h"
#include "platform/user/user.h"
#include "shell/dialog_fields.h"

namespace {

constexpr FactsIds kFileIds{9804, 9806, 9805, 9807, 9808, 16400};

void ShowFileFields(HWND dialog, const FileFacts& facts) {
  SetDlgItemText(dialog, 9801, facts.name);
  ShowLong(dialog, 9802, GetFileSize(facts.name));
  ShowLong(dialog, 9803, SignedFigure(facts.bitmapSize));
}

void PresentFileInfo(HWND owner, const FileFacts& facts) {
  FactsDialog dialog{&kFileIds, facts};
  RunFactsDialog(owner, "FileInfoBox", FILEINFODLGPROC, dialog);
}

}  // namespace

BOOL FILEINFODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return FactsDialogProc(dialog, message, wParam, lParam, ShowFileFields);
}

void InstallFileInfoDialog() { SetFileInfoPresenter(PresentFileInfo); }
