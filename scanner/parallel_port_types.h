// The per-type steps of the parallel transport (parallel_transport.h lists the types).
#pragma once

#include "platform/kernel/win_types.h"

// Makes type (1-4) the active one, with its direction mask; false for any other value.
bool SelectPortType(int type);
// The open and close steps of the active type: output direction, select asserted, INIT pulsed.
void OpenPortType();
void ClosePortType();

// The byte routines of the parallel transport: the type's extra step, the mode switch, the
// handshake.
BOOL ParallelWriteByte(BYTE byte);
BOOL ParallelReadByte(BYTE* byte);
BOOL ParallelReadBlock(BYTE* buffer, WORD count);
