/*
 * Answers INT 14h from a table of four slots, one for each COM port. A slot gets its line either
 * from AttachSerialLine or, at the first request, from the [ports] entry, and keeps it from then
 * on. Int14 passes the request to that line with a deadline taken from the BIOS time-out byte,
 * then folds the outcome and the line errors into AH.
 */
#include "platform/bios/serial_services.h"

#include <array>
#include <string>

#include "platform/bios/bios_data_area.h"
#include "platform/bios/port_drivers.h"
#include "platform/bios/serial_status.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/debug_print.h"

namespace {

constexpr int kPorts = 4;
constexpr std::uint64_t kTimeOutUnitMicroseconds = 1'000'000;
constexpr std::uint8_t kTransmitterReady = line_status::kTransmitterEmpty | line_status::kShiftRegisterEmpty;

enum Function : std::uint8_t { kSend = 1, kReceive = 2, kStatus = 3 };

struct SerialSlot {
  bool tried = false;  // the [ports] entry has been acted on
  std::unique_ptr<SerialLine> line;
};

std::array<SerialSlot, kPorts> g_slots;

SerialLine* LineOf(int port) {
  SerialSlot& slot = g_slots[static_cast<std::size_t>(port)];
  if (slot.tried) return slot.line.get();
  // Set before the opening is tried, so a device that fails to open is not tried again at every
  // call; later calls find an empty slot at once.
  slot.tried = true;
  const std::string name = "COM" + std::to_string(port + 1);
  const PortMapping mapping = ReadPortMapping(name);
  std::string error;
  if (mapping.kind != PortKind::kNone) slot.line = OpenSerialPort(mapping, error);
  if (!slot.line && mapping.kind != PortKind::kNone) DebugPrintText(name + ": " + error + "\n");
  return slot.line.get();
}

// A time-out byte of 10 gives a deadline ten seconds ahead. The byte is read afresh for each
// request, so a change takes effect at the next one. A byte of 0 makes the deadline the present
// moment.
std::uint64_t Deadline(int port) {
  const std::uint8_t units = PeekBiosByte(static_cast<std::uint16_t>(bios_data::kSerialTimeOuts + port));
  return ProgramClock().NowMicroseconds() + units * kTimeOutUnitMicroseconds;
}

std::uint8_t Waiting(SerialLine& line) { return line.DataReady() ? line_status::kDataReady : 0; }

}  // namespace

void AttachSerialLine(int port, std::unique_ptr<SerialLine> line) {
  if (port < 0 || port >= kPorts) return;
  SerialSlot& slot = g_slots[static_cast<std::size_t>(port)];
  // Marks the entry as dealt with, so LineOf will not read it and replace this line. A null line
  // leaves the port with nothing attached.
  slot.tried = true;
  slot.line = std::move(line);
}

bool SetSerialFormat(int port, const SerialFormat& format) {
  SerialLine* line = port >= 0 && port < kPorts ? LineOf(port) : nullptr;
  if (!line) return false;
  std::string error;
  if (line->SetFormat(format, error)) return true;
  DebugPrintText("COM" + std::to_string(port + 1) + ": " + error + "\n");
  return false;
}

void Int14(SerialRegisters& registers) {
  const int port = registers.dx;
  // DX is unsigned, so only the upper bound needs checking here, unlike in SetSerialFormat.
  SerialLine* line = port < kPorts ? LineOf(port) : nullptr;
  if (!line) {
    registers.ah = line_status::kTimeOut;
    return;
  }
  switch (registers.ah) {
    case kSend: {
      const bool sent = line->Send(registers.al, Deadline(port));
      // The errors are taken after the sending, so those noted meanwhile are included. A clean
      // send returns 0x60, a timed-out one 0x80.
      registers.ah = static_cast<std::uint8_t>(line->TakeLineErrors() |
                                               (sent ? kTransmitterReady : line_status::kTimeOut));
      break;
    }
    case kReceive: {
      std::uint8_t byte = 0;
      const bool received = line->Receive(byte, Deadline(port));
      registers.al = byte;
      // Waiting looks for a further byte after this one was taken: 0x01 means another is there,
      // and 0x05 means the same with a parity error.
      registers.ah = static_cast<std::uint8_t>(line->TakeLineErrors() |
                                               (received ? Waiting(*line) : line_status::kTimeOut));
      break;
    }
    case kStatus:
      // An idle line reads 0x60, and 0x61 once a byte waits.
      registers.ah = static_cast<std::uint8_t>(line->TakeLineErrors() | kTransmitterReady | Waiting(*line));
      break;
    default:
      // Function 0 ends here too: the line is not touched and AL keeps its value.
      registers.ah = line_status::kTimeOut;
      break;
  }
}
