// The folders an installed copy of the program keeps its data and the user's settings in.
#pragma once

#include <string>

// The installed program's data folder, the prefix's share/quillon, when the program runs as
// installed: its folder (GetModuleFileName) is named bin and has that sibling. Empty for a copy
// run from its build folder, whose data lies beside the program.
std::string InstalledDataFolder();

// The user's configuration folder of the program: $XDG_CONFIG_HOME/quillon, else
// ~/.config/quillon. A POSIX path, taken as it stands.
std::string UserConfigFolder();
