/*
 * Adds the format list and the option panel to the shared file dialog. The chosen format is kept
 * in ProgramConvertSettings, and the pattern, the name's extension and the option rules all follow
 * from it, so the setting is changed before they are refreshed.
 */
#include "formats/save_file_dialog.h"

#include "formats/convert_settings.h"
#include "formats/file_dialogs.h"
#include "formats/file_names.h"
#include "formats/image_formats.h"
#include "formats/save_options.h"
#include "platform/user/user.h"
#include "resources/formats_ids.h"

namespace {

void FormatChosen(HWND window, FileDialog& dialog) {
  // A negative result means that nothing is selected. The list position is stored as the format
  // index, so the list must keep the order of the indexes.
  const auto chosen = SendDlgItemMessage(window, kSaveFormatList, CB_GETCURSEL, 0, 0);
  if (chosen < 0) return;
  ProgramConvertSettings().ConvertFormat = static_cast<int>(chosen);
  // The name is taken from the field before the lists are refilled, and shown again afterwards
  // with its new extension.
  std::string name = NameFieldText(window, dialog);
  ReplaceExtension(name, FormatExtension(ProgramConvertSettings().ConvertFormat));
  FillFileLists(window, dialog, CurrentFormatPattern());
  ShowFileName(window, dialog, name);
  ApplyFormatRules(window);
}

}  // namespace

std::string CurrentFormatPattern() {
  return std::string("*.") + FormatExtension(ProgramConvertSettings().ConvertFormat);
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

BOOL SaveDialogCommand(HWND window, FileDialog& dialog, int id, WORD code) {
  if (id == kSaveFormatList) {
    if (code == CBN_SELCHANGE) FormatChosen(window, dialog);
    // Other notifications of the list count as handled too, so they do not reach the option
    // buttons.
    return TRUE;
  }
  return code == BN_CLICKED && SaveOptionCommand(window, id);
}
