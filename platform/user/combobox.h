// Inside the window layer: drop-down list combo boxes
// (combobox.cpp), the procedure of their class.
#pragma once

#include "platform/kernel/win_types.h"

LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
