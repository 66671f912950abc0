// The save dialog ("SaveFileBox"): the common controls, and the option panel right of the
// separator.
#include "formats/convert_settings.h"
#include "formats/file_dialog_common.h"
#include "formats/file_dialogs.h"
#include "formats/file_names.h"
#include "formats/image_formats.h"
#include "formats/save_options.h"
#include "platform/user/user.h"
#include "resources/formats_ids.h"

namespace {

constexpr FileDialogIds kSaveIds{kSaveName,    kSaveFiles, kSaveDirectories,
                                 kSaveCurrent, kSaveInfo,  kSaveHelpButton};

std::string FormatPattern() {
  return std::string("*.") + FormatExtension(ProgramConvertSettings().ConvertFormat);
}

void FormatChosen(HWND window, FileDialog& dialog) {
  const auto chosen = SendDlgItemMessage(window, kSaveFormatList, CB_GETCURSEL, 0, 0);
  if (chosen < 0) return;
  ProgramConvertSettings().ConvertFormat = static_cast<int>(chosen);
  std::string name = NameFieldText(window, dialog);
  ReplaceExtension(name, FormatExtension(ProgramConvertSettings().ConvertFormat));
  FillFileLists(window, dialog, FormatPattern());
  ShowFileName(window, dialog, name);
  ApplyFormatRules(window);
}

void StartSaveDialog(HWND window, FileDialog& dialog) {
  const bool options = (dialog.flags & kFileSaveOptions) != 0;
  ShowSaveOptions(window);
  // Without the panel no format is chosen here (the scan parameter files), and the name keeps
  // the extension it came with.
  if (options) ReplaceExtension(*dialog.name, FormatExtension(ProgramConvertSettings().ConvertFormat));
  StartFileDialog(window, dialog);
  ApplyFormatRules(window);
  if (!options) HideOptionPanel(window);
}

}  // namespace

BOOL SAVEFILEDLGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      StartSaveDialog(window, FileDialogRecords::Take(window, lParam));
      return TRUE;
    case WM_COMMAND: {
      FileDialog* dialog = FileDialogRecords::Of(window);
      if (!dialog) return FALSE;
      const int id = static_cast<int>(wParam);
      const WORD code = HIWORD(static_cast<std::uintptr_t>(lParam));
      if (id == kSaveFormatList) {
        if (code == CBN_SELCHANGE) FormatChosen(window, *dialog);
        return TRUE;
      }
      if (code == BN_CLICKED && SaveOptionCommand(window, id)) return TRUE;
      return FileDialogCommand(window, *dialog, id, code);
    }
    case WM_DESTROY:
      FileDialogRecords::Drop(window);
      return FALSE;
    default:
      return FALSE;
  }
}

int SaveFileDialog(HWND owner, UINT titleString, DWORD helpContext, DWORD flagsAndMode,
                   std::string_view patterns, std::string& name) {
  FileDialog dialog{kSaveIds,
                    titleString,
                    helpContext,
                    HIWORD(flagsAndMode),
                    LOWORD(flagsAndMode),
                    patterns.empty() ? FormatPattern() : std::string(patterns),
                    &name};
  return RunFileDialog(owner, "SaveFileBox", SAVEFILEDLGPROC, dialog);
}
