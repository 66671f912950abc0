// Inside the window layer: the queue's own store (message_queue.cpp): the posted messages and
// WM_QUIT, the calls of window and dialog procedures, and the end of the program's task.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/dialog.h"
#include "platform/user/messages.h"

// The program's task ends now: every loop gets WM_QUIT and no window gets messages any more.
void EndTaskNow();

// Whether a message passes a GetMessage/PeekMessage filter.
bool MatchesFilter(const MSG& message, HWND window, UINT first, UINT last);
// The first posted message that passes the filter, else WM_QUIT when one was asked for.
bool TakePostedMessage(MSG& message, HWND window, UINT first, UINT last, bool remove);
// The program took a message; messages posted from now on carry its cursor point.
void NoteMessageTaken(const MSG& message);
// A WM_QUIT of the program's exit code.
MSG QuitMessage();

// Sends a message to a window procedure unless the program's task has ended.
LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Calls a dialog procedure, unless the program's task has ended.
LRESULT CallDialogProc(DLGPROC procedure, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The depth of window-procedure calls under way.
int DeliveryDepth();
// Windows destroyed while messages are being delivered are freed once no delivery is under way.
void BuryWindow(HWND window);
void FreeBuriedWindows();

// A window that serves itself, as a window of another task would: its messages and its
// children's are dispatched as they are taken and never reach the program's loops, so that the
// program's accelerators and dialog keys do not act on it. nullptr: none.
void SetWindowApart(HWND window);
// Whether the message is for that window or one of its children.
bool IsMessageApart(const MSG& message);

// Forgets every queued message and the end of the task (a new session starts).
void ResetQueue();
