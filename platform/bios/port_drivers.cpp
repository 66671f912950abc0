/*
 * Turns a [ports] value into an open device in two steps: ReadPortMapping sorts the text into
 * nothing, a registered driver or a device path, and OpenSerialPort or OpenParallelPort acts on
 * that result. Both steps consult one driver list shared by the whole program. A driver must
 * therefore be registered before the mapping is read, because an unknown name is taken for a
 * device path.
 */
#include "platform/bios/port_drivers.h"

#include <vector>

#include "platform/bios/ppdev_port.h"
#include "platform/bios/termios_line.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/text.h"

namespace {

// The list is built at its first use, so a driver can be registered even from another file's
// static initialiser.
std::vector<PortDriver>& Drivers() {
  static std::vector<PortDriver> drivers;
  return drivers;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

void RegisterPortDriver(const PortDriver& driver) {
  for (PortDriver& known : Drivers()) {
    if (lstrcmpi(known.name, driver.name) == 0) {
      known = driver;
      return;
    }
  }
  // Growing the list may move its entries, so a pointer from FindPortDriver must not be kept
  // across a registration.
  Drivers().push_back(driver);
}

const PortDriver* FindPortDriver(std::string_view name) {
  for (const PortDriver& driver : Drivers())
    if (lstrcmpi(driver.name, name) == 0) return &driver;
  return nullptr;
}

PortMapping ReadPortMapping(const std::string& name) {
  std::string value;
  GetProfileString("ports", name, "", value, 4096);
  const std::string_view text = Trimmed(value);
  PortMapping mapping;
  if (text.empty()) return mapping;
  const std::size_t comma = text.find(',');
  const std::string_view first = Trimmed(text.substr(0, comma));
  if (FindPortDriver(first)) {
    mapping.kind = PortKind::kDriver;
    mapping.driver = std::string(first);
    // Only the first comma separates: "emulator, class=B,level=3" gives the driver "emulator" and
    // the options "class=B,level=3".
    if (comma != std::string_view::npos) mapping.options = std::string(Trimmed(text.substr(comma + 1)));
    return mapping;
  }
  mapping.kind = PortKind::kDevice;
  // A path keeps its commas, since the whole trimmed value is used.
  mapping.path = std::string(text);
  return mapping;
}

std::unique_ptr<SerialLine> OpenSerialPort(const PortMapping& mapping, std::string& error) {
  if (mapping.kind == PortKind::kDevice) return TermiosLine::Open(mapping.path, error);
  // The mapping holds a name rather than a pointer, hence this second lookup. With kNone, or a
  // driver no longer found, the result is nullptr and error is left as it was.
  const PortDriver* driver = mapping.kind == PortKind::kDriver ? FindPortDriver(mapping.driver) : nullptr;
  if (driver && driver->openSerial) return driver->openSerial(mapping.options, error);
  if (driver) error = mapping.driver + ": no serial ports";
  return nullptr;
}

std::unique_ptr<ParallelDevice> OpenParallelPort(const PortMapping& mapping, std::uint16_t base,
                                                 std::string& error) {
  if (mapping.kind == PortKind::kDevice) return PpdevPort::Open(mapping.path, base, error);
  const PortDriver* driver = mapping.kind == PortKind::kDriver ? FindPortDriver(mapping.driver) : nullptr;
  if (driver && driver->openParallel) return driver->openParallel(mapping.options, base, error);
  if (driver) error = mapping.driver + ": no parallel ports";
  return nullptr;
}
