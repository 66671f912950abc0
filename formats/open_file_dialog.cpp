// The open dialog ("OpenFileBox").
#include "formats/file_dialog_common.h"
#include "formats/file_dialogs.h"
#include "platform/user/user.h"
#include "resources/formats_ids.h"

namespace {

constexpr FileDialogIds kOpenIds{kOpenName,    kOpenFiles, kOpenDirectories,
                                 kOpenCurrent, kOpenInfo,  kOpenHelpButton};

}  // namespace

BOOL OPENFILEDLGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      StartFileDialog(window, FileDialogRecords::Take(window, lParam));
      return TRUE;
    case WM_COMMAND:
      if (FileDialog* dialog = FileDialogRecords::Of(window))
        return FileDialogCommand(window, *dialog, static_cast<int>(wParam),
                                 HIWORD(static_cast<std::uintptr_t>(lParam)));
      return FALSE;
    case WM_DESTROY:
      FileDialogRecords::Drop(window);
      return FALSE;
    default:
      return FALSE;
  }
}

int OpenFileDialog(HWND owner, UINT titleString, DWORD helpContext, DWORD flagsAndMode,
                   std::string_view patterns, std::string& name) {
  FileDialog dialog{
      kOpenIds, titleString, helpContext, HIWORD(flagsAndMode), LOWORD(flagsAndMode), std::string(patterns),
      &name};
  return RunFileDialog(owner, "OpenFileBox", OPENFILEDLGPROC, dialog);
}
