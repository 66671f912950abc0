// INT 14h, the BIOS serial services, for COM1 to COM4 (DX = 0 to 3):
//   function 1 sends AL; function 2 receives a byte into AL, waiting at most the port's time-out
//   (bios_data_area.h); function 3 reads the status.
// AH returns the line status (serial_status.h): bit 7 when the service timed out or the port has
// nothing attached, bits 1 to 4 for line errors since the last call. Functions 2 and 3 set bit 0
// when a (further) received byte waits, so a caller can drain the line by function 2 alone. The
// transmitter bits always read ready: the system buffers what is sent. Function 0 (line settings)
// is not offered: a port keeps the speed the system gave it, and SetSerialFormat below sets its
// parity and stop bits.
//
// What a port is comes from WIN.INI's [ports] entry, read at the port's first use: a terminal
// device opened with termios, or a registered port driver (port_drivers.h). A test may attach a
// line of its own instead.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/bios/serial_line.h"

struct SerialRegisters {
  std::uint8_t ah = 0;
  std::uint8_t al = 0;
  std::uint16_t dx = 0;
};

void Int14(SerialRegisters& registers);

// The character format of COMn (port 0-3), beside INT 14h, whose function 0 would set the speed
// as well: the speed stays as the system set it. False when the port has nothing attached or
// its device refuses the format (the reason goes to the debug window).
bool SetSerialFormat(int port, const SerialFormat& format);

// Puts a line on COMn (port 0-3) in place of its [ports] entry.
void AttachSerialLine(int port, std::unique_ptr<SerialLine> line);
