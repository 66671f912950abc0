// The keys of the main window: scrolling by the cursor keys, the zoom by keypad + and - and by a
// number typed on the keypad followed by * (enlarge) or / (reduce), and Esc.
#pragma once

#include "platform/kernel/win_types.h"

void MainKeyDown(HWND window, UINT key);
// The end of a scroll key's presses; FALSE for the other keys.
BOOL MainKeyUp(HWND window, UINT key);
