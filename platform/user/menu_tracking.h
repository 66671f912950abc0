// Inside the window layer: the menu loop (menu_tracking.cpp), a window's menu bar and its popups
// or its system menu followed by mouse or keyboard until an item is chosen or the menu is left.
#pragma once

#include "platform/kernel/win_types.h"

// From a press on the bar (HTMENU) or the system menu box (HTSYSMENU).
void TrackMenuByMouse(HWND window, LRESULT hit, POINT screen);
// From Alt or F10 alone (key 0), Alt+Space (' ') or Alt+letter.
void TrackMenuByKey(HWND window, char32_t key);
