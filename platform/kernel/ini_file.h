// INI files as text on disk, below the profile calls: one value looked up in a file at a POSIX
// path, the rule that turns a value into an integer, and where the platform's WIN.INI is. The drive mapping
// reads WIN.INI through this, since the profile calls resolve their file names through the drive mapping.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The platform's WIN.INI: $QUILLON_WININI, else win.ini in the user's configuration folder
// ($XDG_CONFIG_HOME/quillon, else ~/.config/quillon). A POSIX path, taken as it stands.
std::string WinIniPath();

// The value of key in section, both matched ignoring letter case, with the blanks around it
// removed; nothing when the file, the section or the key is missing. The answer is the file as it
// is on disk at that moment, but the file is read only when it changed since it was last read
// (its inode, size, modification or change time differ, or it was changed so shortly before
// that read that the times cannot tell), so a large file costs one read, not one per lookup.
std::optional<std::string> IniFileValue(const std::string& path, std::string_view section,
                                        std::string_view key);
// Drops what is kept of the file at path, so the next lookup reads it: for the program's own
// writes, which need not wait for the file's times to tell.
void ForgetIniFile(const std::string& path);

// The integer rule of the profile readers: blanks, an optional sign, then the leading digits,
// wrapped to a signed 16-bit value (0 when there are none).
int IniInteger(std::string_view text);
