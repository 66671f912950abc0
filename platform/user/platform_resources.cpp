/*
 * Parses the platform's own script once, on first use, and answers lookups from that one copy; an
 * unknown string id gives an empty string.
 */
#include "platform/user/platform_resources.h"

std::string_view PlatformResourceScript();

const ResourceScript& PlatformResources() {
  static const ResourceScript script = ParseResourceScript(PlatformResourceScript());
  return script;
}

const ResourceScript& ResourcesOf(HINSTANCE instance) {
  return instance ? ProgramResources() : PlatformResources();
}

std::string PlatformString(unsigned id) {
  const auto& strings = PlatformResources().strings;
  const auto found = strings.find(id);
  return found == strings.end() ? std::string() : found->second;
}
