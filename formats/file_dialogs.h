// The program's open and save dialogs ("OpenFileBox", "SaveFileBox"), for images and for scan
// parameter files: a name field, the matching files, the directories and drives, the current
// directory, and in the save dialog the output format with the options of its writer.
//
// flagsAndMode carries the dialog flags below in its high word and, in its low word, the
// OpenFile mode that tests the chosen name (OF_EXIST for every use in the program). The result
// is 0 when the dialog was cancelled, -1 when the chosen file does not exist (only without
// kFileMustOpen), and another value when it does; with a non-zero result name holds the full
// path of the chosen file.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

// A name that cannot be opened is refused with a beep and the dialog stays.
constexpr DWORD kFileMustOpen = 0x01;
// After a directory change or a new pattern the name field is emptied instead of showing the
// pattern.
constexpr DWORD kFileClearName = 0x02;
// The dialog does not change to the directory of the initial name.
constexpr DWORD kFileKeepDirectory = 0x04;
// The name field starts with the pattern even when the initial name has a file part.
constexpr DWORD kFileShowPattern = 0x08;
// Save dialog: the output format and its options are offered; without this flag the dialog
// ends before them (the scan parameter files have no format).
constexpr DWORD kFileSaveOptions = 0x40;
// The Info button shows the facts of the file named while the name has no wildcards.
constexpr DWORD kFileInfo = 0x80;

constexpr DWORD FileDialogFlags(DWORD flags, UINT openMode) { return flags << 16 | (openMode & 0xFFFF); }

// titleString 0 keeps the template's caption; patterns is a list such as "*.PDF;*.DIB;*.BMP";
// name is the initial name.
int OpenFileDialog(HWND owner, UINT titleString, DWORD helpContext, DWORD flagsAndMode,
                   std::string_view patterns, std::string& name);
// The same, and the format chosen and its options are kept in the convert settings as soon as
// they are clicked, whether the dialog then ends with OK or not. Empty patterns: "*." and the
// extension of the current format.
int SaveFileDialog(HWND owner, UINT titleString, DWORD helpContext, DWORD flagsAndMode,
                   std::string_view patterns, std::string& name);

BOOL OPENFILEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SAVEFILEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
