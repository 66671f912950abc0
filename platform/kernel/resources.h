// String resources of the program module.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

// Copies at most bufferSize - 1 characters of string id into text and returns the number copied;
// 0 (and an empty text) when the string table has no such string.
int LoadString(HINSTANCE instance, UINT id, std::string& text, int bufferSize);
