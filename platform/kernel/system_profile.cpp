#include "platform/kernel/system_profile.h"

#include <vector>

#include "platform/kernel/text.h"

namespace {

struct Source {
  std::string section;
  std::string key;
  SystemProfileSource value;
};

std::vector<Source>& Sources() {
  static std::vector<Source> sources;
  return sources;
}

}  // namespace

void SetSystemProfileValue(std::string_view section, std::string_view key, SystemProfileSource source) {
  auto& sources = Sources();
  std::erase_if(sources, [&](const Source& s) {
    return lstrcmpi(s.section, section) == 0 && lstrcmpi(s.key, key) == 0;
  });
  if (source) sources.push_back(Source{std::string(section), std::string(key), source});
}

std::string SystemProfileValue(std::string_view section, std::string_view key) {
  for (const Source& s : Sources())
    if (lstrcmpi(s.section, section) == 0 && lstrcmpi(s.key, key) == 0) return s.value();
  return {};
}
