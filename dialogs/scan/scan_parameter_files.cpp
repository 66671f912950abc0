/*
 * Loading and saving let the file dialog work on a copy of the remembered path. Loading stores it
 * back once a file is chosen, saving only after the writer has closed without error, so a
 * cancelled or failed save keeps the old path. The writer must be open before SaveScanSettings
 * runs.
 */
#include "dialogs/scan/scan_parameter_files.h"

#include <string>

#include "formats/file_dialogs.h"
#include "platform/kernel/files.h"
#include "platform/kernel/settings_writer.h"
#include "resources/document_ids.h"
#include "resources/scan_ids.h"
#include "resources/shell_ids.h"
#include "scan/scan_settings.h"
#include "shell/message_boxes.h"

namespace {

constexpr const char* kPattern = "*.SCN";

}  // namespace

BOOL LoadScanParameters(HWND dialog) {
  std::string path = ScanParametersPath();
  if (!OpenFileDialog(dialog, kLoadScanParametersText, kLoadScanParametersHelpContext,
                      FileDialogFlags(kFileMustOpen, OF_EXIST), kPattern, path))
    return FALSE;
  ScanParametersPath() = path;
  LoadScanSettings(path);
  return TRUE;
}

void SaveScanParameters(HWND dialog) {
  std::string path = ScanParametersPath();
  const int chosen = SaveFileDialog(dialog, kSaveScanParametersText, kSaveScanParametersHelpContext,
                                    FileDialogFlags(0, OF_EXIST), kPattern, path);
  if (chosen == 0) return;
  // A result of -1 goes on without the question; any other result but 0 asks first.
  if (chosen != -1 && AskYesNo(dialog, kOverwriteText) != IDYES) return;
  if (!OpenSettingsWriter(path)) {
    ShowMessage(dialog, kCreateFailedText, path);
    return;
  }
  SaveScanSettings();
  if (!CloseSettingsWriter()) {
    ShowMessage(dialog, kWriteFailedText, path);
    return;
  }
  ScanParametersPath() = path;
}
