// The connection keys of the settings file (never in SCN files): which port the scanner is on,
// the parallel port type, and the serial line values the connection dialog shows.
#pragma once

#include "platform/bios/serial_line.h"

struct ConnectionSettings {
  int ScanDevice = 6;      // 0 none, 1-4 COM1-COM4, 5-8 LPT1-LPT4
  int ScanDeviceType = 1;  // parallel port type 1-4
  int ScanBaudRate = 9600;
  int ScanParity = 1;    // 1 none, 2 even, 3 odd
  int ScanStopBits = 1;  // 1 or 2
};

ConnectionSettings& ProgramConnectionSettings();

// The serial line's format the settings ask for: ScanParity 2 even, 3 odd, anything else none;
// ScanStopBits 2 two, anything else one.
SerialFormat SerialFormatOf(const ConnectionSettings& settings);

// The five keys, in this order, in the program's settings section.
void ReadConnectionSettings();
void WriteConnectionSettings();
