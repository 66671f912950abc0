// The scanner link's records: the identity of the connected scanner, the setup it is known to
// have, the setup the next scan asks for, and the state of the connection.
#pragma once

#include "scanner/scanner_records.h"

struct ScanConnection {
  int device = 0;    // the open connection's device: 0 none, 1-4 COM1-COM4, 5-8 LPT1-LPT4
  int portType = 0;  // its parallel port type, 1-4
  bool linkOpened = false;
  bool scannerIdentified = false;
};

// The identity in force: every command's gating reads it.
ScannerIdentity& ProgramIdentity();
// Mirrors the scanner: each setting command that succeeds stores its values here.
ScannerSetup& CurrentSetup();
// Built before each scan and sent with ScanSetAll; its width and height are the image's.
ScannerSetup& RequestedSetup();
ScanConnection& Connection();
