// The program module: its path (from which the settings and help file names are made) and its
// resources, which the resource library linked into the program supplies.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

// The program's full path: $QUILLON_MODULE_PATH if set (tests give each run its own), else the
// running executable. Returns its length in characters.
int GetModuleFileName(HINSTANCE instance, std::string& path);

// The instance handle of the program.
HINSTANCE ProgramInstance();

// The resource script of the program, linked in from resources/.
std::string_view ModuleResourceScript();
