// Inside the window layer: static controls: texts, icons, rectangles and frames
// (static.cpp), the procedure of their class.
#pragma once

#include "platform/kernel/win_types.h"

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
