// Inside the window layer: directory listings for list boxes (dlg_dir.cpp); DlgDirList and
// DlgDirSelect are in dialog_items.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/win_types.h"

// The entries LB_DIR adds for a pattern in the current directory: files matching it (DOS
// wildcards, ignoring case) as they are named, "[NAME]" for directories and "[-x-]" for drives,
// as the attributes ask. Files come sorted, then directories, then drives.
std::vector<std::string> DirectoryEntries(std::string_view pattern, UINT attributes);
