/*
 * Answers each read by fetching the value as optional text and then shaping it in a helper: IntOr
 * makes a number of it, CopyLimited cuts it to the caller's size. The readers for decimals and
 * integer lists go through ReadLimited, so they convert text that is already cut, and the
 * rectangle reader builds on the integer list. While the value is optional, a missing key and an
 * empty one can be told apart; ReadLimited turns both into empty text.
 */
#include "platform/kernel/profile.h"

#include <cstdlib>
#include <optional>

#include "platform/kernel/files.h"
#include "platform/kernel/ini_file.h"
#include "platform/kernel/system_profile.h"
#include "platform/kernel/text.h"

namespace {

std::optional<std::string> ProfileValue(std::string_view section, std::string_view key,
                                        std::string_view file) {
  return IniFileValue(ResolvePath(file), section, key);
}

int IntOr(const std::optional<std::string>& value, int def) { return value ? IniInteger(*value) : def; }

// Copies at most size - 1 characters of the value (or of def) into out; returns the number copied.
int CopyLimited(const std::optional<std::string>& value, std::string_view def, std::string& out, int size) {
  // A size of 10 leaves room for nine characters; a size of 0 or less gives empty text instead of
  // a huge unsigned limit.
  out =
      Utf8Truncate(value ? std::string_view(*value) : def, size > 0 ? static_cast<std::size_t>(size - 1) : 0);
  return static_cast<int>(Utf8Length(out));
}

int CopyLimited(std::string_view value, std::string& out, int size) {
  out = Utf8Truncate(value, size > 0 ? static_cast<std::size_t>(size - 1) : 0);
  return static_cast<int>(Utf8Length(out));
}

std::string ReadLimited(std::string_view section, std::string_view key, std::string_view file, int size) {
  std::string text;
  GetPrivateProfileString(section, key, "", text, size, file);
  return text;
}

}  // namespace

int GetPrivateProfileInt(std::string_view section, std::string_view key, int def, std::string_view file) {
  return IntOr(ProfileValue(section, key, file), def);
}

int GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                            std::string& out, int size, std::string_view file) {
  return CopyLimited(ProfileValue(section, key, file), def, out, size);
}

int GetProfileInt(std::string_view section, std::string_view key, int def) {
  return IntOr(IniFileValue(WinIniPath(), section, key), def);
}

int GetProfileString(std::string_view section, std::string_view key, std::string_view def, std::string& out,
                     int size) {
  // Only the presence of an override is tested, so an empty one still wins over WIN.INI.
  if (const auto given = ProfileOverride(section, key)) return CopyLimited(*given, out, size);
  const auto value = IniFileValue(WinIniPath(), section, key);
  if (value && !value->empty()) return CopyLimited(*value, out, size);
  const std::string system = SystemProfileValue(section, key);
  if (!system.empty()) return CopyLimited(system, out, size);
  // The value is missing or empty here; an empty one gives empty text, and def serves the missing
  // one.
  return CopyLimited(value, def, out, size);
}

double ReadProfileFloat(std::string_view section, std::string_view key, double def, std::string_view file) {
  const std::string text = ReadLimited(section, key, file, 32);
  if (text.empty()) return def;
  return std::strtod(text.c_str(), nullptr);
}

BOOL ReadProfileInts(std::string_view section, std::string_view key, int* values, int count,
                     std::string_view file) {
  const std::string text = ReadLimited(section, key, file, 256);
  std::string_view rest = text;
  bool more = !text.empty();
  for (int k = 0; k < count; ++k) {
    if (!more) return FALSE;
    // With "10,20" and a count of 4, two values are stored, then the third turn finds no further
    // comma and returns FALSE.
    const auto comma = rest.find(',');
    values[k] = IniInteger(rest.substr(0, comma));
    more = comma != std::string_view::npos;
    if (more) rest.remove_prefix(comma + 1);
  }
  return TRUE;
}

BOOL ReadProfileRect(std::string_view section, std::string_view key, RECT& rect, std::string_view file) {
  // Starting from the caller's rectangle lets fields that the profile lacks keep their old values.
  int fields[4] = {rect.left, rect.top, rect.right, rect.bottom};
  const BOOL complete = ReadProfileInts(section, key, fields, 4, file);
  rect = RECT{fields[0], fields[1], fields[2], fields[3]};
  return complete;
}
