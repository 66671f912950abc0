#include "formats/file_names.h"

namespace {

bool IsSeparator(char c) { return c == ':' || c == '\\' || c == '/'; }

std::size_t FilePartStart(std::string_view name) {
  for (std::size_t i = name.size(); i > 0; --i)
    if (IsSeparator(name[i - 1])) return i;
  return 0;
}

}  // namespace

int ReplaceExtension(std::string& name, std::string_view ext) {
  if (ext.size() >= 2 && ext[0] == '*' && ext[1] == '.') ext.remove_prefix(1);
  if (!ext.empty() && ext[0] == '.') ext.remove_prefix(1);
  const std::size_t start = FilePartStart(name);
  if (start == name.size()) return 0;
  // "." and ".." are directory entries, not names with an empty extension.
  if (name.back() == '.' && (name.size() - 1 == start || name[name.size() - 2] == '.')) return 0;
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot >= start) name.erase(dot);
  name += '.';
  name += ext;
  return 1;
}
