/*
 * Builds the parallel-port device from one options text. The port type is taken out first, and the
 * other items go to ParseEmulatorOptions; if either step refuses its part, error is set and no
 * device is made.
 */
#include "emulator/emulated_parallel_port.h"

#include <string_view>

#include "platform/kernel/text.h"

namespace {

constexpr std::string_view kPortType = "porttype";

}  // namespace

std::unique_ptr<EmulatedParallelPort> EmulatedParallelPort::Create(const std::string& options,
                                                                   std::uint16_t base, std::string& error) {
  // Take porttype=N out; everything else is the emulator's.
  int portType = 1;
  // "baud=1200,porttype=2,level=1" leaves "baud=1200,level=1" here and 2 in portType. Of several
  // port types the last counts, but each must be valid.
  std::string rest;
  std::string_view text = options;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    const std::size_t equals = item.find('=');
    if (equals != std::string_view::npos && lstrcmpi(item.substr(0, equals), kPortType) == 0) {
      const std::string_view value = item.substr(equals + 1);
      if (value.size() != 1 || value[0] < '1' || value[0] > '4') {
        error = "emulator: porttype must be 1 to 4, not \"" + std::string(value) + "\"";
        return nullptr;
      }
      portType = value[0] - '0';
    } else if (!item.empty()) {
      if (!rest.empty()) rest += ',';
      rest += item;
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  const EmulatorOptionsResult parsed = ParseEmulatorOptions(rest);
  if (!parsed) {
    error = parsed.error;
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<EmulatedParallelPort>(new EmulatedParallelPort(parsed.options, portType, base));
}
