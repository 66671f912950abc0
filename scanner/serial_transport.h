// The serial transport: the scanner on COM1 to COM4 through the BIOS serial services. The line
// gets the parity and stop bits of the connection settings; its speed is left as the system has
// it (the connection dialog shows a speed but never sets one).
#pragma once

#include "platform/kernel/win_types.h"

// Opens COMn (device 1-4): sets the line's parity and stop bits, drains the line, fills the link
// slots, sets the port's time-out to 10 and resets the scanner (ESC @). A port whose format or
// status fails is not taken: the slots stay.
BOOL InitSerial(int device);
// Drains the line of the current device and, if that worked, resets the scanner.
void ExitSerial();

// The BIOS-level routines (port 0-3). Each succeeds when the line status has none of the bits
// time-out, break, framing, parity and overrun.
BOOL SerialPurge(int port);
// Ports above 3 are ignored.
void SerialSetTimeout(int port, BYTE count);
BOOL SerialReadByte(int port, BYTE* byte);
BOOL SerialWriteByte(int port, BYTE byte);
// Stops at the first byte whose status fails (that byte is stored all the same).
BOOL SerialReadBlock(int port, BYTE* buffer, WORD count);
