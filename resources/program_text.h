// The program's texts as strings.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

// String id of the program's string table, at most maxLength characters of it (what LoadString
// gives into a buffer one larger); empty when the table has no such string.
std::string ProgramText(UINT id, int maxLength);
