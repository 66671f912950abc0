/*
 * Drives the scanner through the BIOS serial services, one call per byte, and judges a transfer by
 * the line status returned in AH. InitSerial prepares the port and hands the link layer three
 * small adapters, through which ScanCommand and the protocol then reach the line.
 */
#include "scanner/serial_transport.h"

#include "platform/bios/bios_data_area.h"
#include "platform/bios/serial_services.h"
#include "platform/bios/serial_status.h"
#include "scanner/connection_settings.h"
#include "scanner/scan_link.h"
#include "scanner/scanner_state.h"

namespace {

constexpr std::uint8_t kSend = 1;
constexpr std::uint8_t kReceive = 2;
constexpr std::uint8_t kStatus = 3;
constexpr std::uint8_t kFailures = line_status::kTimeOut | line_status::kErrors;
constexpr BYTE kLinkTimeOut = 10;
constexpr BYTE kReset = '@';

int g_port = 0;  // the port of the serial transport, recorded by InitSerial

SerialRegisters Call(std::uint8_t function, int port, BYTE al = 0) {
  SerialRegisters registers;
  registers.ah = function;
  registers.al = al;
  registers.dx = static_cast<std::uint16_t>(port);
  Int14(registers);
  return registers;
}

bool Good(const SerialRegisters& registers) { return (registers.ah & kFailures) == 0; }

// The link slots have no port parameter, so these adapters supply the one in g_port.
BOOL ReadByte(BYTE* byte) { return SerialReadByte(g_port, byte); }
BOOL ReadBlock(BYTE* buffer, WORD count) { return SerialReadBlock(g_port, buffer, count); }
BOOL WriteByte(BYTE byte) { return SerialWriteByte(g_port, byte); }

}  // namespace

BOOL SerialPurge(int port) {
  // A status call tells whether a byte waits; each receive discards one and returns the status for
  // the next test, and the last status decides the result.
  SerialRegisters registers = Call(kStatus, port);
  while (registers.ah & line_status::kDataReady) registers = Call(kReceive, port);
  return Good(registers);
}

void SerialSetTimeout(int port, BYTE count) {
  if (port < 0 || port > 3) return;
  PokeBiosByte(static_cast<std::uint16_t>(bios_data::kSerialTimeOuts + port), count);
}

BOOL SerialReadByte(int port, BYTE* byte) {
  const SerialRegisters registers = Call(kReceive, port);
  *byte = registers.al;
  return Good(registers);
}

BOOL SerialWriteByte(int port, BYTE byte) { return Good(Call(kSend, port, byte)); }

BOOL SerialReadBlock(int port, BYTE* buffer, WORD count) {
  for (WORD i = 0; i < count; ++i)
    if (!SerialReadByte(port, buffer + i)) return FALSE;
  return TRUE;
}

BOOL InitSerial(int device) {
  const int port = device - 1;
  if (!SetSerialFormat(port, SerialFormatOf(ProgramConnectionSettings())) || !SerialPurge(port)) return FALSE;
  // Set after format and purge succeeded, so a refused port leaves the previous one in use. The
  // slots below must be filled before ScanCommand, which sends through them.
  g_port = port;
  SetLinkRoutines({ReadByte, ReadBlock, WriteByte});
  SerialSetTimeout(port, kLinkTimeOut);
  return ScanCommand(kReset);
}

void ExitSerial() {
  const int port = Connection().device - 1;
  if (SerialPurge(port)) ScanCommand(kReset);
}
