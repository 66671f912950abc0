/*
 * Turns one entry of the [ports] section into a mapping: nothing, a device path or the emulator
 * with its options. The text is only split and trimmed here; paths and options are not checked.
 */
#include "platform/bios/port_map.h"

#include <string_view>

#include "platform/kernel/profile.h"
#include "platform/kernel/text.h"

namespace {

constexpr std::string_view kEmulator = "emulator";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

PortMapping ReadPortMapping(const std::string& name) {
  std::string value;
  GetProfileString("ports", name, "", value, 4096);
  const std::string_view text = Trimmed(value);
  PortMapping mapping;
  if (text.empty()) return mapping;
  const std::size_t comma = text.find(',');
  // Without a comma the whole text is compared, in either case without regard to letter case. Any
  // other value is kept whole as a path, even one that contains a comma.
  if (lstrcmpi(Trimmed(text.substr(0, comma)), kEmulator) == 0) {
    mapping.kind = PortKind::kEmulator;
    if (comma != std::string_view::npos) mapping.options = std::string(Trimmed(text.substr(comma + 1)));
    return mapping;
  }
  mapping.kind = PortKind::kDevice;
  mapping.path = std::string(text);
  return mapping;
}
