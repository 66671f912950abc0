/*
 * Turns scanner settings and scan control into bytes on the link and parses the data blocks that
 * come back. Each setter first checks the level, and where needed the class, in ProgramIdentity,
 * sends its letter and parameters through SendSetting, and updates CurrentSetup once the second
 * ACK has arrived, so that setup mirrors what the scanner accepted. A scan goes ScanStart,
 * ScanReadData, then ScanNext and ScanReadData for every further block, with ScanAbort to stop
 * early.
 */
#include "scanner/scan_commands.h"

#include "scanner/scan_link.h"
#include "scanner/scanner_state.h"

namespace {

// Either bit alone fails the block: 0x40 is refused, 0x20 passes.
constexpr BYTE kStatusFailed = 0xC0;  // bits 7 and 6 of a block's status byte
constexpr BYTE kHalftoningLevel1Limit = 16;

bool Level(int at) { return ProgramIdentity().level >= at; }
bool ClassB() { return ProgramIdentity().classB != 0; }
// Level 1 is enough for class B, while class A needs level 2: B1 passes, A1 does not.
bool HasDataFormat() { return Level(1) && (ClassB() || Level(2)); }

// ESC, letter, ACK, the parameters, ACK.
template <class Parameters>
BOOL SendSetting(BYTE letter, Parameters writeParameters) {
  // The && chain keeps the exchange in step: no parameter goes out unless the letter was
  // acknowledged.
  return ScanCommand(letter) && writeParameters() && ScanWaitAck();
}

template <class Field>
BOOL SendByteSetting(BYTE letter, BYTE value, Field ScannerSetup::*field) {
  if (!SendSetting(letter, [value] { return ScanWriteByte(value); })) return FALSE;
  CurrentSetup().*field = static_cast<Field>(value);
  return TRUE;
}

}  // namespace

BOOL ScanSetColor(BYTE colour) {
  if (!Level(1) || !ClassB()) return TRUE;
  return SendByteSetting('C', colour, &ScannerSetup::colour);
}

BOOL ScanSetResolution(WORD x, WORD y) {
  if (!Level(1)) return TRUE;
  if (!SendSetting('R', [x, y] { return ScanWriteWord(x) && ScanWriteWord(y); })) return FALSE;
  CurrentSetup().resolutionX = x;
  CurrentSetup().resolutionY = y;
  return TRUE;
}

BOOL ScanSetZoom(BYTE x, BYTE y) {
  if (!Level(2)) return TRUE;
  if (!SendSetting('H', [x, y] { return ScanWriteByte(x) && ScanWriteByte(y); })) return FALSE;
  CurrentSetup().zoomX = x;
  CurrentSetup().zoomY = y;
  return TRUE;
}

BOOL ScanSetArea(SHORT offsetX, SHORT offsetY, SHORT width, SHORT height) {
  if (!Level(1)) return TRUE;
  // Negative values travel as two's complement: -1 goes out as 0xFFFF.
  const auto word = [](SHORT value) { return static_cast<WORD>(value); };
  if (!SendSetting('A', [&] {
        return ScanWriteWord(word(offsetX)) && ScanWriteWord(word(offsetY)) && ScanWriteWord(word(width)) &&
               ScanWriteWord(word(height));
      }))
    return FALSE;
  ScannerSetup& setup = CurrentSetup();
  setup.offsetX = offsetX;
  setup.offsetY = offsetY;
  setup.width = width;
  setup.height = height;
  return TRUE;
}

BOOL ScanSetDataFormat(BYTE format) {
  if (!HasDataFormat()) return TRUE;
  return SendByteSetting('D', format, &ScannerSetup::dataFormat);
}

BOOL ScanSetHalftoning(BYTE halftoning) {
  if (!HasDataFormat()) return TRUE;
  // A level-1 scanner knows only halftoning off and type A.
  if (ProgramIdentity().level == 1 && halftoning >= kHalftoningLevel1Limit) halftoning = 0;
  // The reduced value is also what CurrentSetup keeps: at level 1, 15 goes through and 16 is sent
  // and stored as 0.
  return SendByteSetting('B', halftoning, &ScannerSetup::halftoning);
}

BOOL ScanSetBrightness(BYTE brightness) {
  if (!Level(2)) return TRUE;
  return SendByteSetting('L', brightness, &ScannerSetup::brightness);
}

BOOL ScanSetGamma(BYTE gamma) {
  if (!Level(2)) return TRUE;
  return SendByteSetting('Z', gamma, &ScannerSetup::gamma);
}

BOOL ScanSetColorCorrection(BYTE correction) {
  if (!Level(3) || !ClassB()) return TRUE;
  return SendByteSetting('M', correction, &ScannerSetup::colourCorrection);
}

BOOL ScanSetAll(const ScannerSetup& setup) {
  // When a later setting fails, those already accepted stay in CurrentSetup; gated ones count as
  // success and do not stop the chain.
  return ScanSetColor(setup.colour) && ScanSetResolution(setup.resolutionX, setup.resolutionY) &&
         ScanSetZoom(setup.zoomX, setup.zoomY) &&
         ScanSetArea(setup.offsetX, setup.offsetY, setup.width, setup.height) &&
         ScanSetDataFormat(setup.dataFormat) && ScanSetHalftoning(setup.halftoning) &&
         ScanSetBrightness(static_cast<BYTE>(setup.brightness)) && ScanSetGamma(setup.gamma) &&
         ScanSetColorCorrection(setup.colourCorrection);
}

// No ACK is awaited: the next byte from the scanner is the STX of the first block, which
// ScanReadData expects.
BOOL ScanStart() { return ScanWriteByte(link_byte::kEsc) && ScanWriteByte('G'); }

BOOL ScanNext() { return ScanWriteByte(link_byte::kAck); }

BOOL ScanAbort() { return ScanWriteByte(link_byte::kCan) && ScanWaitAck(); }

BOOL ScanReadData(BYTE* buffer, WORD capacity, WORD* length) {
  BYTE byte = 0;
  if (!ScanReadByte(&byte) || byte != link_byte::kStx) return FALSE;
  if (!ScanReadByte(&byte) || (byte & kStatusFailed) != 0) return FALSE;
  if (!ScanReadWord(length)) return FALSE;
  if (*length <= capacity) return ScanReadBlock(buffer, *length);
  if (!ScanReadBlock(buffer, capacity)) return FALSE;
  BYTE rest[256];
  // With capacity 1000 and length 1600, 600 bytes are left and go in parts of 256, 256 and 88.
  for (WORD left = static_cast<WORD>(*length - capacity); left > 0;) {
    const WORD part = left < sizeof rest ? left : static_cast<WORD>(sizeof rest);
    if (!ScanReadBlock(rest, part)) return FALSE;
    left = static_cast<WORD>(left - part);
  }
  return TRUE;
}
