#include "platform/kernel/profile.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/kernel/files.h"
#include "platform/kernel/system_profile.h"
#include "platform/kernel/text.h"

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

std::optional<std::string> FindValue(std::string_view section, std::string_view key, std::string_view file) {
  std::ifstream in(ResolvePath(file), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string contents = buffer.str();

  bool inSection = false;
  std::size_t pos = 0;
  while (pos <= contents.size()) {
    std::size_t end = contents.find('\n', pos);
    if (end == std::string::npos) end = contents.size();
    const std::string_view line = Trim(std::string_view(contents).substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const auto close = line.find(']');
      const std::string_view name =
          Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
      inSection = lstrcmpi(name, section) == 0;
      continue;
    }
    if (!inSection) continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    if (lstrcmpi(Trim(line.substr(0, eq)), key) == 0) return std::string(Trim(line.substr(eq + 1)));
  }
  return std::nullopt;
}

// The integer rule of the profile readers: optional sign, then the leading digits, wrapped to a
// signed 16-bit value.
int LeadingInt(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = (value * 10 + static_cast<std::uint32_t>(c - '0')) & 0xFFFF;
  }
  if (negative) value = (0x10000 - value) & 0xFFFF;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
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

std::string WinIniPath() {
  if (const char* path = std::getenv("QUILLON_WININI"); path && *path) return path;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return std::string(config) + "/quillon/win.ini";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/quillon/win.ini";
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int def, std::string_view file) {
  const auto value = FindValue(section, key, file);
  return value ? LeadingInt(*value) : def;
}

int GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                            std::string& out, int size, std::string_view file) {
  const auto value = FindValue(section, key, file);
  return CopyLimited(value ? std::string_view(*value) : def, out, size);
}

int GetProfileInt(std::string_view section, std::string_view key, int def) {
  return GetPrivateProfileInt(section, key, def, WinIniPath());
}

int GetProfileString(std::string_view section, std::string_view key, std::string_view def, std::string& out,
                     int size) {
  if (const auto given = ProfileOverride(section, key)) return CopyLimited(*given, out, size);
  const auto value = FindValue(section, key, WinIniPath());
  if (value && !value->empty()) return CopyLimited(*value, out, size);
  const std::string system = SystemProfileValue(section, key);
  if (!system.empty()) return CopyLimited(system, out, size);
  return CopyLimited(value ? std::string_view(*value) : def, out, size);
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
    const auto comma = rest.find(',');
    values[k] = LeadingInt(rest.substr(0, comma));
    more = comma != std::string_view::npos;
    if (more) rest.remove_prefix(comma + 1);
  }
  return TRUE;
}

BOOL ReadProfileRect(std::string_view section, std::string_view key, RECT& rect, std::string_view file) {
  int fields[4] = {rect.left, rect.top, rect.right, rect.bottom};
  const BOOL complete = ReadProfileInts(section, key, fields, 4, file);
  rect = RECT{fields[0], fields[1], fields[2], fields[3]};
  return complete;
}
