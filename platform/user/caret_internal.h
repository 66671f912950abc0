// Inside the window layer: the caret as the desktop picture draws it (caret.cpp).
#pragma once

#include "platform/kernel/win_types.h"

// The caret's place on the screen, when it shows.
bool VisibleCaretRect(RECT& screen);
HWND CaretWindow();
void ResetCaret();
