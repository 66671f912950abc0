// The shell's own settings keys: display switches, the length unit, the name the file dialogs
// propose, and the saved places of the three top-level windows.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

struct ShellSettings {
  int ShowFullView = 1;
  int UpdateColors = 1;
  int UpdatePalette = 1;
  int SystemUnit = 0;  // 0 mm, 1 inch, 2 pt
  std::string DefaultFile = "NONAME.PDF";
  RECT MainWindow{};  // empty: the system's default place
  RECT OverViewWindow{};
  RECT QuickViewWindow{};
};

ShellSettings& ProgramShellSettings();

// A rectangle counts as absent when right <= left or bottom <= top.
bool IsEmptyRect(const RECT& rect);

// Where the settings live: the program's path with the extension INI, unless WIN.INI's section
// named by string 100 names another file under the key "Options".
std::string SettingsFilePath(const std::string& section);

void ReadShellSettings();
void WriteShellSettings();
