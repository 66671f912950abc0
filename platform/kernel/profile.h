// Profile (INI) files: reading any profile by name (resolved as the file calls resolve it), WIN.INI
// of the platform (at its POSIX path), and the program's own readers for decimals, integer lists
// and rectangles. Every read answers from the file as it is on disk at that moment (read again
// only when it changed). Sections and keys match ignoring letter case.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

// A missing key gives def; otherwise the leading optionally signed digits of the value, as a
// signed 16-bit number (0 when there are none).
int GetPrivateProfileInt(std::string_view section, std::string_view key, int def, std::string_view file);
// Copies at most size - 1 characters of the value (or of def) into out; returns the number
// copied.
int GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                            std::string& out, int size, std::string_view file);
int GetProfileInt(std::string_view section, std::string_view key, int def);
// A key this run overrides takes that value; a key that WIN.INI leaves unset or empty takes the
// system's value where it keeps one (platform/kernel/system_profile.h), else def.
int GetProfileString(std::string_view section, std::string_view key, std::string_view def, std::string& out,
                     int size);

// Reads at most 31 characters; an empty or missing value gives def, anything else is converted
// as a decimal number (text that is not a number gives 0, a number followed by text its number).
double ReadProfileFloat(std::string_view section, std::string_view key, double def, std::string_view file);
// Reads at most 255 characters and converts the fields separated by "," into values[0..count-1].
// Returns FALSE at the first missing field, leaving the fields before it stored; else TRUE.
BOOL ReadProfileInts(std::string_view section, std::string_view key, int* values, int count,
                     std::string_view file);
// The four fields left, top, right, bottom.
BOOL ReadProfileRect(std::string_view section, std::string_view key, RECT& rect, std::string_view file);
