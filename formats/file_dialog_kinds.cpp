// The open and the save dialog of file_dialogs.h on the frame they share (file_dialog_common):
// the open dialog is the common controls alone, the save dialog adds its format list and option
// panel (save_file_dialog).
#include "formats/file_dialog_common.h"
#include "formats/file_dialogs.h"
#include "formats/save_file_dialog.h"
#include "resources/formats_ids.h"

namespace {

constexpr FileDialogIds kOpenIds{kOpenName,    kOpenFiles, kOpenDirectories,
                                 kOpenCurrent, kOpenInfo,  kOpenHelpButton};
constexpr FileDialogIds kSaveIds{kSaveName,    kSaveFiles, kSaveDirectories,
                                 kSaveCurrent, kSaveInfo,  kSaveHelpButton};
constexpr FileDialogKind kOpenDialog{"OpenFileBox", OPENFILEDLGPROC, kOpenIds, StartFileDialog, nullptr};
constexpr FileDialogKind kSaveDialog{"SaveFileBox", SAVEFILEDLGPROC, kSaveIds, StartSaveDialog,
                                     SaveDialogCommand};

}  // namespace

BOOL OPENFILEDLGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return FileDialogProc(window, message, wParam, lParam, kOpenDialog);
}

BOOL SAVEFILEDLGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return FileDialogProc(window, message, wParam, lParam, kSaveDialog);
}

int OpenFileDialog(HWND owner, UINT titleString, DWORD helpContext, DWORD flagsAndMode,
                   std::string_view patterns, std::string& name) {
  return RunFileDialog(owner, kOpenDialog, titleString, helpContext, flagsAndMode, std::string(patterns),
                       name);
}

int SaveFileDialog(HWND owner, UINT titleString, DWORD helpContext, DWORD flagsAndMode,
                   std::string_view patterns, std::string& name) {
  return RunFileDialog(owner, kSaveDialog, titleString, helpContext, flagsAndMode,
                       patterns.empty() ? CurrentFormatPattern() : std::string(patterns), name);
}
