/*
 * Carries the scanner protocol's bytes, words and acknowledges over the three routines last
 * installed by a transport, so the commands need no knowledge of the port in use.
 */
#include "scanner/scan_link.h"

#include "scanner/scanner_records.h"

namespace {

// Until a transport opens, the link has nothing at its other end.
BOOL NoByte(BYTE*) { return FALSE; }
BOOL NoBlock(BYTE*, WORD) { return FALSE; }
BOOL NoWrite(BYTE) { return FALSE; }

LinkRoutines g_routines = {NoByte, NoBlock, NoWrite};

}  // namespace

void SetLinkRoutines(const LinkRoutines& routines) { g_routines = routines; }

BOOL ScanReadByte(BYTE* byte) { return g_routines.readByte(byte); }
BOOL ScanReadBlock(BYTE* buffer, WORD count) { return g_routines.readBlock(buffer, count); }
BOOL ScanWriteByte(BYTE byte) { return g_routines.writeByte(byte); }

BOOL ScanReadWord(WORD* value) {
  BYTE low = 0, high = 0;
  // The low byte comes first: 0x34 then 0x12 gives 0x1234. On failure value is left unchanged.
  if (!ScanReadByte(&low) || !ScanReadByte(&high)) return FALSE;
  *value = static_cast<WORD>(high << 8 | low);
  return TRUE;
}

BOOL ScanWriteWord(WORD value) {
  return ScanWriteByte(static_cast<BYTE>(value & 0xFF)) && ScanWriteByte(static_cast<BYTE>(value >> 8));
}

BOOL ScanWaitAck() {
  BYTE byte = 0;
  // A byte other than ACK is consumed and counts as failure.
  return ScanReadByte(&byte) && byte == link_byte::kAck;
}

BOOL ScanCommand(BYTE letter) {
  return ScanWriteByte(link_byte::kEsc) && ScanWriteByte(letter) && ScanWaitAck();
}
