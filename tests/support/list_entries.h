// The entries of the lists of the window on top, as the tests look at them: the texts of the
// items of a list box or a drop-down list (combo box), in order, the text of the selected item
// (empty when none is selected), and where on the screen an item of a list box is.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/win_types.h"

std::vector<std::string> ListEntries(int id);
std::string SelectedEntry(int id);
std::vector<std::string> ComboEntries(int id);
std::string ComboSelection(int id);

// The screen point in the middle of the item at index, or of the first item that begins with
// entry.
POINT EntryPoint(int id, int index);
POINT EntryPoint(int id, const std::string& entry);
