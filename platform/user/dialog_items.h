// The controls of a dialog by id: texts, buttons, messages, and the directory lists.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

HWND GetDlgItem(HWND dialog, int id);
void SetDlgItemText(HWND dialog, int id, std::string_view text);
// Copies at most maxCount - 1 characters; returns the number copied.
int GetDlgItemText(HWND dialog, int id, std::string& text, int maxCount);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks id and unchecks the others of first..last.
void CheckRadioButton(HWND dialog, int first, int last, int id);

// LB_DIR and DlgDirList attributes.
constexpr UINT DDL_READWRITE = 0x0000;
constexpr UINT DDL_READONLY = 0x0001;
constexpr UINT DDL_HIDDEN = 0x0002;
constexpr UINT DDL_SYSTEM = 0x0004;
constexpr UINT DDL_DIRECTORY = 0x0010;
constexpr UINT DDL_ARCHIVE = 0x0020;
constexpr UINT DDL_DRIVES = 0x4000;
constexpr UINT DDL_EXCLUSIVE = 0x8000;

// pathPattern is a directory, a pattern, or a directory and a pattern. Makes the directory (and
// its drive) current, fills list listId with the matches ("[NAME]" for directories, "[-x-]" for
// drives), writes the current directory into staticId (0: none) and leaves the pattern part in
// pathPattern ("*.*" when none was given). FALSE, with nothing changed, when the directory does not
// exist.
BOOL DlgDirList(HWND dialog, std::string& pathPattern, int listId, int staticId, UINT attributes);
// The selected entry of list listId: "[NAME]" becomes "NAME\", "[-x-]" becomes "x:", a file its
// name. Returns TRUE for a directory or drive.
BOOL DlgDirSelect(HWND dialog, std::string& path, int listId);
