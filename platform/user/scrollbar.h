// Inside the window layer: scroll-bar controls
// (scrollbar.cpp), the procedure of their class.
#pragma once

#include "platform/kernel/win_types.h"

LRESULT ScrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
