// What the shell sets up at start and other subsystems refer to: the main window (the owner of
// result messages) and the files beside the program.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

struct ShellState {
  HWND mainWindow = nullptr;
  std::string helpFile;  // the program's path with the extension HLP
};

ShellState& Shell();
