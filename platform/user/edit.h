// Inside the window layer: single-line edit controls
// (edit.cpp), the procedure of their class.
#pragma once

#include "platform/kernel/win_types.h"

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
