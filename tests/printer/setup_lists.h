// What the lists of the printer's setup dialog on top hold and show.
#pragma once

#include <string>
#include <vector>

// The entries of a drop-down list of the window on top, in order.
std::vector<std::string> ComboEntries(int id);
// Its selected entry.
std::string ComboSelection(int id);
