// The options dialog "OptionsBox" ("&Allgemein..."): quick-scan colour, what follows a full scan,
// scanner initialisation and multitasking. Each click changes its option at once; "Abbruch"
// puts back what the options were when the dialog opened.
#pragma once

#include "platform/kernel/win_types.h"

BOOL OPTIONSDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
