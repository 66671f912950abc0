// What WIN.INI's [ports] section attaches to each port, and the drivers that open it. The keys
// are COM1 ... COM4 and LPT1 ... LPT4 (no colon); each value is a device path (a terminal for
// COMn, a ppdev node /dev/parportN for LPTn), which the platform opens itself, or the name of a
// registered port driver, optionally followed by a comma and that driver's options:
//
//   [ports]
//   COM1=/dev/ttyUSB0
//   COM2=emulator,class=B,level=3,baud=19200
//   LPT1=/dev/parport0
//   LPT2=emulator,level=2
//
// A port without an entry (or with an empty one) has nothing attached. The platform knows no
// devices of its own beyond paths: a program registers its drivers at start-up (the scanner
// emulator registers "emulator").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bios/parallel_device.h"
#include "platform/bios/serial_line.h"

struct PortDriver {
  std::string name;  // matched ignoring letter case
  // Each returns nullptr, with the reason in error, when the options are refused or the device
  // cannot be opened; a driver without ports of a kind leaves that procedure null.
  std::unique_ptr<SerialLine> (*openSerial)(const std::string& options, std::string& error) = nullptr;
  std::unique_ptr<ParallelDevice> (*openParallel)(const std::string& options, std::uint16_t base,
                                                  std::string& error) = nullptr;
};

// Adds a driver, or replaces the one of the same name.
void RegisterPortDriver(const PortDriver& driver);
// nullptr when no driver of that name is registered.
const PortDriver* FindPortDriver(std::string_view name);

enum class PortKind { kNone, kDevice, kDriver };

struct PortMapping {
  PortKind kind = PortKind::kNone;
  std::string path;     // kDevice
  std::string driver;   // kDriver: the driver's name as the entry spells it
  std::string options;  // kDriver: the text after the first comma
};

// name is "COM1" ... "COM4" or "LPT1" ... "LPT4".
PortMapping ReadPortMapping(const std::string& name);

// The device of a port: a device path through the platform's own driver for its kind, or the
// registered driver the mapping names. nullptr, with the reason in error, when it cannot be opened.
std::unique_ptr<SerialLine> OpenSerialPort(const PortMapping& mapping, std::string& error);
std::unique_ptr<ParallelDevice> OpenParallelPort(const PortMapping& mapping, std::uint16_t base,
                                                 std::string& error);
