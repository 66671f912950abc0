// Inside the window layer: buttons of every style the templates use
// (button.cpp), the procedure of their class.
#pragma once

#include "platform/kernel/win_types.h"

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
