// The program's message queue: posted messages, then the keyboard and mouse input of the
// desktop, then the paint requests of windows with an invalid part. Sent messages call the
// window procedure at once. One thread; modal loops nest by calling these again, each through
// RunModalLoop (modal_loop.h).
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// Waits for a message of window (or its children; nullptr for any) in first..last (0, 0 for
// all). Returns FALSE for WM_QUIT.
BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last);
// Does not wait. A message outside the filter stays queued. When nothing waits, the screen is
// brought up to date and other work (a test script) gets its turn first, unless PM_NOYIELD.
BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove);
// Returns when a message is waiting.
void WaitMessage();
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT DispatchMessage(const MSG* message);
// Posts the WM_CHAR (WM_SYSCHAR) messages of a key-down message's characters.
BOOL TranslateMessage(const MSG* message);

// Milliseconds of the program's clock.
DWORD GetTickCount();

// Whether the program's task has ended (its session is over, or no input will ever come again):
// its loops see only WM_QUIT and its windows get no more messages.
bool TaskEnded();
