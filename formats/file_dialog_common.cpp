#include "formats/file_dialog_common.h"

#include "formats/drive_routines.h"
#include "formats/file_dialogs.h"
#include "formats/file_facts.h"
#include "formats/file_names.h"
#include "platform/dos/drive_services.h"
#include "platform/kernel/files.h"
#include "platform/kernel/module.h"
#include "platform/kernel/text.h"
#include "platform/user/user.h"
#include "resources/formats_ids.h"
#include "resources/program_text.h"
#include "shell/dialog_help.h"

namespace {

constexpr int kNameLength = 128;
std::string ParentEntry() { return ProgramText(kParentEntryText, 40); }

void SelectWholeName(HWND window, const FileDialog& dialog) {
  SendDlgItemMessage(window, dialog.ids.name, EM_SETSEL, 0, MAKELONG(0, 0x7FFF));
}

// The entry of the file list that is the name itself (ignoring letter case, as names are
// matched), not merely one that begins with it.
void SelectFile(HWND window, const FileDialog& dialog, std::string_view file) {
  const auto count = SendDlgItemMessage(window, dialog.ids.files, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::string entry;
    SendDlgItemMessage(window, dialog.ids.files, LB_GETTEXT, static_cast<WPARAM>(i),
                       reinterpret_cast<LPARAM>(&entry));
    if (lstrcmpi(entry, file) == 0) {
      SendDlgItemMessage(window, dialog.ids.files, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
      return;
    }
  }
}

void FillFileList(HWND window, const FileDialog& dialog, std::string_view patterns) {
  HWND list = GetDlgItem(window, dialog.ids.files);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  std::size_t begin = 0;
  while (begin <= patterns.size()) {
    std::size_t end = patterns.find(';', begin);
    if (end == std::string_view::npos) end = patterns.size();
    std::string_view pattern = patterns.substr(begin, end - begin);
    while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
    if (!pattern.empty()) {
      const std::string text(pattern);
      SendMessage(list, LB_DIR, DDL_READWRITE, reinterpret_cast<LPARAM>(text.c_str()));
    }
    begin = end + 1;
  }
  SendMessage(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void ShowPattern(HWND window, const FileDialog& dialog) {
  SetDlgItemText(window, dialog.ids.name, (dialog.flags & kFileClearName) ? std::string() : dialog.pattern);
}

// A drive and/or directory typed or chosen is entered. DOS selects the drive of "X:NAME" even when
// NAME is no directory; the dialog then goes back, so that its lists still show where names are
// looked up.
bool EnterDirectory(std::string_view name) {
  const std::string here = DosGetCurrentDirectory();
  if (ChangeDirectory(name)) return true;
  if (DosGetCurrentDirectory() != here) DosChangeDir(here);
  return false;
}

// The dialog only asks whether the name can be opened in the mode's access: whatever else the
// mode says, choosing a name neither creates nor deletes a file, nor leaves one open.
HFILE TestName(const std::string& name, UINT mode, OFSTRUCT& info) {
  return OpenFile(name, info, (mode & ~(OF_CREATE | OF_DELETE)) | OF_EXIST);
}

void PressOK(HWND window, FileDialog& dialog) {
  if (!IsWindowEnabled(GetDlgItem(window, IDOK))) return;
  std::string name = NameFieldText(window, dialog);
  StripTrailingSlash(name);
  if (EnterDirectory(name)) name = dialog.pattern;
  if (HasWildcards(name)) {
    if (!FillFileLists(window, dialog, name)) {
      MessageBeep(0);
      return;
    }
    // The name field offers the pattern, selected so that typing replaces it. The focus stays
    // where it was: a user going down the directories by the keyboard stays in their list.
    ShowPattern(window, dialog);
    SelectWholeName(window, dialog);
    return;
  }
  // A drive or directory that could not be entered (Q: where there is no drive Q:) names no
  // file to test.
  if (HasNoFileName(name)) {
    MessageBeep(0);
    return;
  }
  name = AnsiUpper(name);
  AddDefaultExtension(name, dialog.pattern);
  OFSTRUCT info;
  const HFILE result = TestName(name, dialog.mode, info);
  if (result == HFILE_ERROR && (dialog.flags & kFileMustOpen)) {
    MessageBeep(0);
    return;
  }
  *dialog.name = OemToAnsi(info.szPathName);
  EndDialog(window, result);
}

void NameChanged(HWND window, const FileDialog& dialog) {
  const std::string name = NameFieldText(window, dialog);
  EnableWindow(GetDlgItem(window, IDOK), !name.empty());
  EnableWindow(GetDlgItem(window, dialog.ids.info),
               (dialog.flags & kFileInfo) && !name.empty() && !HasWildcards(name));
}

void FileChosen(HWND window, const FileDialog& dialog) {
  std::string file;
  DlgDirSelect(window, file, dialog.ids.files);
  if (!file.empty()) SetDlgItemText(window, dialog.ids.name, file);
}

// "scans\" names the directory, "d:" the drive; "d:." names the directory the drive is in now.
void DirectoryChosen(HWND window, const FileDialog& dialog) {
  std::string path;
  DlgDirSelect(window, path, dialog.ids.directories);
  if (path.empty()) return;
  StripTrailingSlash(path);
  if (path.size() == 2 && path[1] == ':') path += '.';
  SetDlgItemText(window, dialog.ids.name, path);
}

// The commands of the common controls, OK and Cancel; FALSE for other controls.
BOOL FileDialogCommand(HWND window, FileDialog& dialog, int id, WORD code) {
  if (id == dialog.ids.name) {
    if (code == EN_CHANGE) NameChanged(window, dialog);
  } else if (id == dialog.ids.files || id == dialog.ids.directories) {
    if (code == LBN_SELCHANGE) (id == dialog.ids.files ? FileChosen : DirectoryChosen)(window, dialog);
    if (code == LBN_DBLCLK) PressOK(window, dialog);
  } else if (id == IDOK) {
    PressOK(window, dialog);
  } else if (id == IDCANCEL) {
    EndDialog(window, 0);
  } else if (id == dialog.ids.info) {
    ShowFileInfo(window, NameFieldText(window, dialog));
  } else {
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int RunFileDialog(HWND owner, const FileDialogKind& kind, UINT titleString, DWORD helpContext,
                  DWORD flagsAndMode, std::string patterns, std::string& name) {
  FileDialog dialog{
      kind.ids, titleString, helpContext, HIWORD(flagsAndMode), LOWORD(flagsAndMode), std::move(patterns),
      &name};
  return DialogBoxParam(ProgramInstance(), kind.templateName, owner, kind.procedure, RecordParam(dialog));
}

BOOL FileDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const FileDialogKind& kind) {
  if (const FileDialog* dialog = FileDialogRecords::Of(window);
      dialog && DialogHelpMessage(window, message, wParam, dialog->ids.help, dialog->helpContext))
    return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      kind.start(window, FileDialogRecords::Take(window, lParam));
      return TRUE;
    case WM_COMMAND: {
      FileDialog* dialog = FileDialogRecords::Of(window);
      if (!dialog) return FALSE;
      const int id = static_cast<int>(wParam);
      const WORD code = HIWORD(static_cast<std::uintptr_t>(lParam));
      if (kind.ownCommand && kind.ownCommand(window, *dialog, id, code)) return TRUE;
      return FileDialogCommand(window, *dialog, id, code);
    }
    case WM_DESTROY:
      FileDialogRecords::Drop(window);
      return FALSE;
    default:
      return FALSE;
  }
}

std::string NameFieldText(HWND window, const FileDialog& dialog) {
  std::string name;
  GetDlgItemText(window, dialog.ids.name, name, kNameLength + 1);
  return name;
}

void StartFileDialog(HWND window, FileDialog& dialog) {
  if (dialog.title != 0) SetWindowText(window, ProgramText(dialog.title, 80));
  SendDlgItemMessage(window, dialog.ids.name, EM_LIMITTEXT, kNameLength, 0);
  const std::string& name = *dialog.name;
  if (!(dialog.flags & kFileKeepDirectory) && GetFileNamePart(name) > 0) ChangeToDirectoryOf(name);
  FillFileLists(window, dialog, dialog.pattern);
  ShowFileName(window, dialog, name);
  SelectWholeName(window, dialog);
}

bool FillFileLists(HWND window, FileDialog& dialog, std::string_view search) {
  std::string directory;
  GetDirectoryPart(directory, search);
  // DlgDirList takes a name that is no directory for a pattern in the current directory; with a
  // separator behind it the name can only be a directory, and one that is not there fails.
  directory += '\\';
  if (!DlgDirList(window, directory, dialog.ids.directories, dialog.ids.current,
                  DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY))
    return false;
  const std::string parent = ParentEntry();
  if (!IsDriveRoot(DosGetCurrentDirectory()) &&
      SendDlgItemMessage(window, dialog.ids.directories, LB_FINDSTRING, static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(parent.c_str())) == LB_ERR)
    SendDlgItemMessage(window, dialog.ids.directories, LB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(parent.c_str()));
  dialog.pattern = std::string(search.substr(GetFileNamePart(search)));
  FillFileList(window, dialog, dialog.pattern);
  return true;
}

void ShowFileName(HWND window, const FileDialog& dialog, const std::string& name) {
  if ((dialog.flags & kFileShowPattern) || HasNoFileName(name)) {
    ShowPattern(window, dialog);
    return;
  }
  const std::string file = name.substr(GetFileNamePart(name));
  SetDlgItemText(window, dialog.ids.name, file);
  SelectFile(window, dialog, file);
}
