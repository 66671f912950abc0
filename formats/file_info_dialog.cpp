// The file information dialog ("FileInfoBox"): the facts a header reader found, shown for
// ShowFileInfo.
#include "formats/drive_routines.h"
#include "formats/facts_dialog.h"
#include "formats/file_facts.h"
#include "formats/info_dialogs.h"
#include "platform/user/user.h"
#include "resources/formats_ids.h"
#include "shell/dialog_fields.h"

namespace {

constexpr FactsIds kFileIds{kFileInfoResolution, kFileInfoPhysicalSize, kFileInfoDimensions,
                            kFileInfoColours,    kFileInfoHelpButton,   kFileInfoHelpContext};

void ShowFileFields(HWND dialog, const FileFacts& facts) {
  SetDlgItemText(dialog, kFileInfoName, facts.name);
  // The size is asked of the disk by the resolved name while the dialog fills, whereas the image
  // data figure comes from the facts already read.
  ShowLong(dialog, kFileInfoFileSize, GetFileSize(facts.name));
  ShowLong(dialog, kFileInfoImageData, SignedFigure(facts.bitmapSize));
  SetDlgItemText(dialog, kFileInfoCoding, facts.coding);
  // Label and value go together, so a file without a coding leaves no label standing alone.
  for (const int id : {kFileInfoCodingLabel, kFileInfoCoding})
    ShowWindow(GetDlgItem(dialog, id), facts.coding.empty() ? SW_HIDE : SW_SHOW);
}

void PresentFileInfo(HWND owner, const FileFacts& facts) {
  // The record lives in this stack frame and is gone once RunFactsDialog returns.
  FactsDialog dialog{&kFileIds, facts};
  RunFactsDialog(owner, "FileInfoBox", FILEINFODLGPROC, dialog);
}

}  // namespace

BOOL FILEINFODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return FactsDialogProc(dialog, message, wParam, lParam, ShowFileFields);
}

// Replaces whichever presenter was set before; until some presenter is set, ShowFileInfo reads the
// facts and shows none.
void InstallFileInfoDialog() { SetFileInfoPresenter(PresentFileInfo); }
