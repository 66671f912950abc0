// The program module: its path, from which the settings and help file names are made.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

// The program's full path: $QUILLON_MODULE_PATH if set (tests give each run its own), else the
// running executable. Returns its length in characters.
int GetModuleFileName(HINSTANCE instance, std::string& path);

// The instance handle of the program.
HINSTANCE ProgramInstance();
