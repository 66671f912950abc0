// Inside the window layer: the stages of the message queue that other files supply.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/dialog.h"
#include "platform/user/messages.h"

// Whether a message passes a GetMessage/PeekMessage filter.
bool MatchesFilter(const MSG& message, HWND window, UINT first, UINT last);

// Keyboard and mouse: takes the presenter's waiting input, and gives the first input message
// that passes the filter (made from the raw input as it is taken, so that it goes where focus
// and capture are now).
void GatherInput();
bool TakeInputMessage(MSG& message, HWND window, UINT first, UINT last, bool remove);
// Forgets all waiting input (the session is over).
void DiscardInput();

// Paint requests: WM_PAINT for the first window with an invalid client area (frames that need
// drawing are drawn on the way).
bool TakePaintMessage(MSG& message, HWND window, UINT first, UINT last);

// Shows the desktop if it changed; throttled presents at most about 60 times a second.
void PresentDesktop(bool throttled);

// Windows destroyed while messages are being delivered are freed once no delivery is under way.
void BuryWindow(HWND window);
void FreeBuriedWindows();
// The depth of window-procedure calls under way.
int DeliveryDepth();

// The program's task ends now: every loop gets WM_QUIT and no window gets messages any more.
void EndTaskNow();
// Forgets every queued message (a new session starts).
void ResetQueue();
// Calls a dialog procedure, unless the program's task has ended.
LRESULT CallDialogProc(DLGPROC procedure, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
