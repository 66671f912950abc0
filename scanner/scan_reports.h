// The scanner's reports: its identity (ESC I) and its settings (ESC S). A report is two bytes the
// host skips, the payload length N, then N bytes of items, each a letter and its data. Reading
// never goes past the payload: an item that does not fit, or a byte that does not come, fails the
// report, and the rest of a payload is read off the link so that the next command starts clean.
// A letter the program does not know is taken as an item of its own without data.
#pragma once

#include "platform/kernel/win_types.h"
#include "scanner/scanner_records.h"

// Fills the identity: class and level ('0' to '9'; any other level byte reads as level 0), up to
// 32 resolutions (later ones, and resolutions of 0, are read and dropped), the bed size ('A'), and
// the zoom step from the zoom probe. Succeeds when a resolution and a bed of non-zero width and
// height were reported. A failure leaves the record partly filled.
BOOL ScanGetIdentity(ScannerIdentity& identity);
// Stores every item of the settings report into the setup; N = 0 leaves it unchanged.
BOOL ScanGetParameters(ScannerSetup& setup);
// The zoom step: 0 below level 2; otherwise a zoom of 101 % is set and read back: 1 when the
// scanner kept it, else 10. The zoom in force before is set again.
BOOL ScanProbeZoom(ScannerIdentity& identity);
