// The print dialog "PrintBox": where the document image goes on the page (at a margin or centred
// on each axis) and at which scale; "Start" prints one page and the dialog stays open until
// "Abbruch". It changes the print settings in place, and "Abbruch" keeps the changes.
#pragma once

#include "platform/kernel/win_types.h"

// Opens the dialog modally on owner, when the document image is complete.
void PrintDialog(HWND owner);

BOOL PRINTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
