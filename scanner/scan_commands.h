// The scanner's commands. A setting command is ESC and its letter (answered ACK), then its
// parameter bytes (answered ACK again); on success its values are stored in the current setup.
// A command the identity in force does not allow is gated: it succeeds without sending anything
// and without changing the current setup.
#pragma once

#include "platform/kernel/win_types.h"
#include "scanner/scanner_records.h"

BOOL ScanSetColor(BYTE colour);                                             // level >= 1, class B
BOOL ScanSetResolution(WORD x, WORD y);                                     // level >= 1
BOOL ScanSetZoom(BYTE x, BYTE y);                                           // level >= 2
BOOL ScanSetArea(SHORT offsetX, SHORT offsetY, SHORT width, SHORT height);  // level >= 1
BOOL ScanSetDataFormat(BYTE format);           // level >= 1, class B or level >= 2
BOOL ScanSetHalftoning(BYTE halftoning);       // as the data format
BOOL ScanSetBrightness(BYTE brightness);       // level >= 2
BOOL ScanSetGamma(BYTE gamma);                 // level >= 2
BOOL ScanSetColorCorrection(BYTE correction);  // level >= 3, class B
// Every setting in turn (colour, resolution, zoom, area, data format, halftoning, brightness,
// gamma, colour correction), stopping at the first that fails.
BOOL ScanSetAll(const ScannerSetup& setup);

// ESC G: the scan starts and its first data block follows.
BOOL ScanStart();
// ACK: asks for the next data block.
BOOL ScanNext();
// CAN: the scanner stops the scan and acknowledges.
BOOL ScanAbort();

// One data block: STX, a status byte (bits 6 and 7 set mean failure), the length L, L bytes.
// At most capacity bytes are stored; the rest of a longer block is read and dropped, so that the
// link stays in step. length receives L, which the caller checks against the row it expects.
BOOL ScanReadData(BYTE* buffer, WORD capacity, WORD* length);
