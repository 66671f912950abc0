// The program module: its path, from which the settings and help file names are made, and the
// folders an installed copy keeps its data and the user's settings in.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

// The program's full path: $QUILLON_MODULE_PATH if set (tests give each run its own), else the
// running executable. Returns its length in characters.
int GetModuleFileName(HINSTANCE instance, std::string& path);

// The instance handle of the program.
HINSTANCE ProgramInstance();

// The installed program's data folder, the prefix's share/quillon, when the program runs as
// installed: its folder is named bin and has that sibling. Empty for a copy run from its build
// folder, whose data lies beside the program.
std::string InstalledDataFolder();

// The user's configuration folder of the program: $XDG_CONFIG_HOME/quillon, else
// ~/.config/quillon. A POSIX path, taken as it stands.
std::string UserConfigFolder();
