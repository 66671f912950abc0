// The connection dialog ("CommunicationBox"): the scanner's port (LPT1 to LPT4 or COM1 to COM4),
// the parallel port's type, and the serial line's parity and stop bits. Each click sets its
// setting at once; "OK" has the next scan open and identify the scanner again, "Abbruch" (and
// the close box) puts the five connection settings back as they were. The speed list shows 9600
// whatever the settings hold, and nothing reads it.
#pragma once

#include "platform/kernel/win_types.h"

BOOL COMMUNICATIONDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
