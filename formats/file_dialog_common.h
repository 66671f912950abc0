// What the open and save dialogs share: their record, the lists of files and directories, the
// name field, and the commands of the controls both have.
#pragma once

#include <string>
#include <string_view>

#include "formats/dialog_records.h"
#include "platform/kernel/win_types.h"
#include "platform/user/dialog.h"

// The control ids of one dialog's common controls.
struct FileDialogIds {
  int name;         // the name field
  int files;        // the files matching the pattern
  int directories;  // directories and drives
  int current;      // the current directory
  int info;
  int help;
};

struct FileDialog {
  FileDialogIds ids;
  UINT title = 0;
  DWORD helpContext = 0;
  DWORD flags = 0;
  UINT mode = 0;
  std::string pattern;  // the pattern list of the file list
  std::string* name;    // the initial name, and the chosen path at the end
};

using FileDialogRecords = DialogRecords<FileDialog>;

// What the one dialog has that the other has not.
struct FileDialogKind {
  const char* templateName;
  DLGPROC procedure;
  FileDialogIds ids;
  // Opening: the dialog's own preparations, then StartFileDialog.
  void (*start)(HWND window, FileDialog& dialog);
  // The commands of the dialog's own controls, taken before the common ones; FALSE for the
  // others. None where the dialog has no controls of its own.
  BOOL (*ownCommand)(HWND window, FileDialog& dialog, int id, WORD code);
};

// Runs the dialog of that kind on a record of the arguments (as OpenFileDialog takes them, the
// pattern list made); returns the dialog's result.
int RunFileDialog(HWND owner, const FileDialogKind& kind, UINT titleString, DWORD helpContext,
                  DWORD flagsAndMode, std::string patterns, std::string& name);
// The procedure both dialogs run.
BOOL FileDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const FileDialogKind& kind);

// Opening, after the save dialog has prepared its part: the caption, the directory of the
// initial name, the lists, the name field.
void StartFileDialog(HWND window, FileDialog& dialog);
// Refills both lists for search (a pattern list, perhaps with a directory) and makes its file part
// the current pattern. FALSE, with nothing changed, when the directory cannot be listed.
bool FillFileLists(HWND window, FileDialog& dialog, std::string_view search);
// The name field as at opening: the pattern (nothing with kFileClearName) when the name has no
// file part or kFileShowPattern asks for it, else the name's file part, which the file list
// then selects.
void ShowFileName(HWND window, const FileDialog& dialog, const std::string& name);
std::string NameFieldText(HWND window, const FileDialog& dialog);
