// The program's own profile writer: it writes a whole INI-syntax file in one pass (the settings
// file at exit, scan parameter files). The new contents replace the old file only when every
// entry was written and the file closed well, so a failure never leaves it half-written.
#pragma once

#include <string_view>

#include "platform/kernel/win_types.h"

// Starts a new file that will replace path; forgets the last section written.
BOOL OpenSettingsWriter(std::string_view path);
// Writes "key=value\r\n", preceded by "\r\n[section]\r\n" when the section differs from the last
// one written. Does nothing and returns TRUE while no file is open; FALSE on a short write.
BOOL PutProfileString(std::string_view section, std::string_view key, std::string_view value);
BOOL PutProfileInt(std::string_view section, std::string_view key, int value);
// value formatted with a printf format of the caller's ("%4.4f").
BOOL PutProfileFloat(std::string_view section, std::string_view key, double value, const char* format);
BOOL PutProfileInts(std::string_view section, std::string_view key, const int* values, int count);
BOOL PutProfileRect(std::string_view section, std::string_view key, const RECT& rect);
// Closes the file and puts it in place of the old one; FALSE (and the old file kept) when any
// entry failed or the close failed.
BOOL CloseSettingsWriter();
