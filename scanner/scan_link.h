// The byte routines of the active transport and the link primitives built on them. The open
// operation of a transport fills the three slots; the protocol and the acquisition call only
// these and never know which transport is active. Every routine returns non-zero on success and
// never retries. 16-bit values travel low byte first.
#pragma once

#include "platform/kernel/win_types.h"

using ReadByteRoutine = BOOL (*)(BYTE* byte);
using ReadBlockRoutine = BOOL (*)(BYTE* buffer, WORD count);
using WriteByteRoutine = BOOL (*)(BYTE byte);

struct LinkRoutines {
  ReadByteRoutine readByte;
  ReadBlockRoutine readBlock;
  WriteByteRoutine writeByte;
};

// Fills the three slots.
void SetLinkRoutines(const LinkRoutines& routines);

BOOL ScanReadByte(BYTE* byte);
BOOL ScanReadBlock(BYTE* buffer, WORD count);
BOOL ScanWriteByte(BYTE byte);

// Low byte, then (only if that came) the high byte.
BOOL ScanReadWord(WORD* value);
BOOL ScanWriteWord(WORD value);
// One byte, which must be ACK.
BOOL ScanWaitAck();
// ESC, the letter, then the ACK.
BOOL ScanCommand(BYTE letter);
