// The open dialog ("OpenFileBox").
#include "formats/file_dialog_common.h"
#include "formats/file_dialogs.h"
#include "platform/user/user.h"
#include "resources/formats_ids.h"

namespace {

// Ties the template name, the window procedure and the control ids together; OPENFILEDLGPROC hands
// this same record back to the shared procedure.
constexpr FileDialogKind kOpenDialog{
    "OpenFileBox",
    OPENFILEDLGPROC,
    {kOpenName, kOpenFiles, kOpenDirectories, kOpenCurrent, kOpenInfo, kOpenHelpButton},
    StartFileDialog,
    nullptr};

}  // namespace

BOOL OPENFILEDLGPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return FileDialogProc(window, message, wParam, lParam, kOpenDialog);
}

int OpenFileDialog(HWND owner, UINT titleString, DWORD helpContext, DWORD flagsAndMode,
                   std::string_view patterns, std::string& name) {
  // The view is copied into a string of its own, since a string_view need not end in a null
  // character.
  return RunFileDialog(owner, kOpenDialog, titleString, helpContext, flagsAndMode, std::string(patterns),
                       name);
}
