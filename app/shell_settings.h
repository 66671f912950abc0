// Reading and writing the shell's own settings keys (the record, ShellSettings, is in
// shell/shell_state.h): display switches, the length unit, the name the file dialogs propose,
// and the saved places of the three top-level windows.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"
#include "shell/shell_state.h"

// A rectangle counts as absent when right <= left or bottom <= top.
bool IsEmptyRect(const RECT& rect);

// Where the settings live: the program's path with the extension INI (for an installed copy the
// file of that name in the user's configuration folder), unless WIN.INI's section named by
// kSettingsSectionText names another file under the key "Options".
std::string SettingsFilePath(const std::string& section);
// Makes the user's configuration folder (and the folders above it) when file lies in it and it is
// missing, as it is before a new user's first exit.
void MakeSettingsFolder(const std::string& file);

void ReadShellSettings();
void WriteShellSettings();
