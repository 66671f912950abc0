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

// Runs the dialog of that template on the record; returns the dialog's result.
int RunFileDialog(HWND owner, std::string_view templateName, DLGPROC procedure, FileDialog& dialog);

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

// The commands of the common controls, OK and Cancel; FALSE for other controls.
BOOL FileDialogCommand(HWND window, FileDialog& dialog, int id, WORD code);
