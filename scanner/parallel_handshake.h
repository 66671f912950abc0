// The handshakes of the parallel transport, shared by the four port types. They drive the port's
// registers directly and count their time-outs in BIOS timer ticks. The control register is
// never read: every change starts from a shadow of the last value written.
#pragma once

#include <cstdint>

#include "platform/kernel/win_types.h"

struct ParallelPort {
  std::uint16_t base = 0;
  BYTE directionMask = 0;  // the control bit that turns the data lines to input; 0 for types 2 and 3
  BYTE shadow = 0;         // the last value written to the control register
};

ParallelPort& ActiveParallelPort();

// Writes the control register and remembers the value.
void SetControl(BYTE value);

// Waits until (status AND mask) = wanted, testing the first read too; fails after that many
// changes of the tick counter.
BOOL WaitStatus(BYTE mask, BYTE wanted, int ticks);

BOOL EnterReadMode();
BOOL EnterWriteMode();
BOOL WriteByteHandshake(BYTE byte);
BOOL ReadByteHandshake(BYTE* byte);
BOOL ReadBlockHandshake(BYTE* buffer, WORD count);
// Asserts INIT (resetting the scanner) for two ticks of the timer.
void PulseInit();
