// The parallel transport: the scanner on LPT1 to LPT4, driven through the port's registers with
// the handshakes of parallel_handshake.h. Four port types differ in how the data lines are turned
// between output and input:
//   1 "NORVA"           control register bit 5
//   2 "IBM PS/2 (ISA)"  bit 7 of port 0x65, switched before each transfer
//   3 "IBM PS/2 (MC)"   control bit 5, through the system board's setup and direction sequences
//   4 "TOSHIBA"         control register bit 7
#pragma once

#include "platform/kernel/win_types.h"

// Opens LPTn (device 5-8) as the given type, resets the scanner and waits five seconds for it to
// settle (sleeping, with no messages handled). Fails when the BIOS knows no such port or the type
// is not 1-4.
BOOL InitParallel(int device, int portType);
// Closes the current device: output direction, select asserted, INIT pulsed.
void ExitParallel();
