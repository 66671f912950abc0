// Values the system keeps for WIN.INI keys that the file leaves unset or empty, and values this run
// of the program gives a key whatever the file says. On Linux the print system knows the default
// printer: where WIN.INI names none in [windows] device=, the print layer supplies the one the
// print system has, in the same form; the command-line tool names the printer of its run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Returns the value, empty when the system has none.
using SystemProfileSource = std::string (*)();

// Sections and keys match ignoring letter case; a later source for the same key replaces the
// earlier one, and nullptr removes it.
void SetSystemProfileValue(std::string_view section, std::string_view key, SystemProfileSource source);
// Empty when no source is set or the source has no value.
std::string SystemProfileValue(std::string_view section, std::string_view key);

// The value GetProfileString gives the key for the rest of the run, before WIN.INI is read.
void OverrideProfileValue(std::string_view section, std::string_view key, std::string value);
// The override of a key, if one is set.
std::optional<std::string> ProfileOverride(std::string_view section, std::string_view key);
