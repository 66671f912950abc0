// The About box of the command "Über &Quillon" ("AboutBox"): the product name, the version and
// the program's icon; OK or Cancel closes it.
#pragma once

#include "platform/kernel/win_types.h"

BOOL ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
