// What the shell sets up at start and other subsystems refer to: the main window (the owner of
// result messages), the files beside the program, the program's names, its accelerators, the
// three modeless windows that the message loop offers every message to, and the shell's own
// settings keys, which the dialogs of every subsystem share (the length unit, the name the file
// dialogs propose). app/shell_settings.h reads and writes those keys.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

struct ShellState {
  HWND mainWindow = nullptr;
  std::string helpFile;  // the program's path with the extension HLP

  HINSTANCE instance = nullptr;
  HACCEL accelerators = nullptr;  // "TrevantAccel"
  bool debugMode = false;         // started with "/DEBUG"
  // The program's names (resources/shell.rc), each at most 40 characters.
  std::string sectionName;  // the settings section
  std::string title;        // the main window's title
  std::string shortName;    // the name in document titles
  std::string boxCaption;   // the caption of every message box
  // The modeless windows, each nullptr while it does not exist.
  HWND quickView = nullptr;
  HWND overview = nullptr;
  HWND watchBox = nullptr;
};

ShellState& Shell();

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
