// The states of the main window's menu items (WM_INITMENU): the view toggles checked as they
// are, and the items greyed that have nothing to work on.
#pragma once

#include "platform/kernel/win_types.h"

void UpdateMenuState(HMENU menu);
