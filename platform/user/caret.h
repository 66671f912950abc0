// The caret: one per program, owned by the window with the focus. It is drawn over the picture
// of its window and never becomes part of it.
#pragma once

#include "platform/kernel/win_types.h"

BOOL CreateCaret(HWND window, HBITMAP shape, int width, int height);
BOOL DestroyCaret();
BOOL ShowCaret(HWND window);
BOOL SetCaretPos(int x, int y);  // client coordinates of the caret's window
