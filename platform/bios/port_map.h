// What WIN.INI's [ports] section attaches to each port. The keys are COM1 ... COM4 and LPT1 ...
// LPT4 (no colon); each value is a device path (a terminal for COMn, a ppdev node /dev/parportN
// for LPTn) or "emulator", optionally followed by a comma and the emulator's options:
//
//   [ports]
//   COM1=/dev/ttyUSB0
//   COM2=emulator,class=B,level=3,baud=19200
//   LPT1=/dev/parport0
//   LPT2=emulator,level=2
//
// A port without an entry (or with an empty one) has nothing attached.
#pragma once

#include <string>

enum class PortKind { kNone, kDevice, kEmulator };

struct PortMapping {
  PortKind kind = PortKind::kNone;
  std::string path;     // kDevice
  std::string options;  // kEmulator: the text after "emulator,"
};

// name is "COM1" ... "COM4" or "LPT1" ... "LPT4".
PortMapping ReadPortMapping(const std::string& name);
