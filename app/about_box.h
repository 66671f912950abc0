// The About box of command 6009 ("AboutBox"): the product name, the version and the program's
// icon; OK or Cancel closes it.
#pragma once

#include "platform/kernel/win_types.h"

BOOL ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
