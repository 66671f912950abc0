// Inside the window layer: list boxes (listbox.cpp), the procedure of their class and of a combo
// box's drop-down list.
#pragma once

#include "platform/kernel/win_types.h"

// The class of a combo box's drop-down list, a list box of its own.
inline constexpr const char* kComboListClass = "ComboLBox";

LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Tells a list box which combo box it serves.
void AttachListToCombo(HWND list, HWND combo);
