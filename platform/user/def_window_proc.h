// The default window procedure: what a window does with the messages its own procedure leaves
// alone (frame, caption and menu, background, cursor, closing, system commands).
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
