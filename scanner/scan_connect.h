// Opening, identifying and closing the scanner connection.
#pragma once

#include "platform/kernel/win_types.h"

// Opens the transport of device (1-4 serial, 5-8 parallel with the port type), resets the
// program's identity and current setup, then reads the identity and the scanner's settings. On
// success (or for device 0) the device becomes the current one.
BOOL ScanOpen(int device, int portType);
// Closes the current device's transport; for no device the current device becomes 0.
void ScanClose();
// Connects to the device of the connection settings, with the watch box "Scanner Operation"
// open, and tells the user (kNoScannerPortText, kScannerInitFailedText ...) when the scanner
// cannot be used. With
// reuse, an identified connection that is still open is taken as it is. On success the watch
// box stays open for the caller, unless the message about a newer scanner closed it.
BOOL ScanConnect(BOOL identifyOnly, BOOL reuse);
