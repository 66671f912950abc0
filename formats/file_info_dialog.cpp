// The file information dialog ("FileInfoBox"): the facts a header reader found, shown for
// ShowFileInfo.
#include "formats/drive_routines.h"
#include "formats/facts_dialog.h"
#include "formats/info_dialogs.h"
#include "platform/user/user.h"
#include "shell/dialog_fields.h"

namespace {

constexpr FactsIds kFileIds{9804, 9806, 9805, 9807, 9808, 16400};

constexpr int kCodingLabel = 9810;
constexpr int kCoding = 9809;

void ShowFileFields(HWND dialog, const FileFacts& facts) {
  SetDlgItemText(dialog, 9801, facts.name);
  ShowLong(dialog, 9802, GetFileSize(facts.name));
  ShowLong(dialog, 9803, SignedFigure(facts.bitmapSize));
  SetDlgItemText(dialog, kCoding, facts.coding);
  for (const int id : {kCodingLabel, kCoding})
    ShowWindow(GetDlgItem(dialog, id), facts.coding.empty() ? SW_HIDE : SW_SHOW);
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
