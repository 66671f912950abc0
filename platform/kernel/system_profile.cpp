/*
 * Keeps two lists looked up by section and key: callbacks that supply a value on demand, and fixed
 * strings that override one. Both setters remove an existing entry before adding theirs, so a pair
 * occurs at most once in a list and the lookups can stop at the first match.
 */
#include "platform/kernel/system_profile.h"

#include <vector>

#include "platform/kernel/text.h"

namespace {

struct Source {
  std::string section;
  std::string key;
  SystemProfileSource value;
};

// The local static is built on first use, so a source can be set even from another file's static
// initialiser.
std::vector<Source>& Sources() {
  static std::vector<Source> sources;
  return sources;
}

struct Override {
  std::string section;
  std::string key;
  std::string value;
};

std::vector<Override>& Overrides() {
  static std::vector<Override> overrides;
  return overrides;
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

void OverrideProfileValue(std::string_view section, std::string_view key, std::string value) {
  auto& overrides = Overrides();
  std::erase_if(overrides, [&](const Override& o) {
    return lstrcmpi(o.section, section) == 0 && lstrcmpi(o.key, key) == 0;
  });
  overrides.push_back(Override{std::string(section), std::string(key), std::move(value)});
}

// An override set to an empty string still counts as set; only nullopt means there is none.
std::optional<std::string> ProfileOverride(std::string_view section, std::string_view key) {
  for (const Override& o : Overrides())
    if (lstrcmpi(o.section, section) == 0 && lstrcmpi(o.key, key) == 0) return o.value;
  return std::nullopt;
}
