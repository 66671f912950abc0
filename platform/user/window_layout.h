// Inside the window layer: the frame arithmetic and placement helpers that creation, placement,
// the frame and the menu bar share.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

// The distances from a window's edges to its client area's edges.
struct FrameInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
// menuRows: the lines of the menu bar (0 without a menu).
FrameInsets NonClientInsets(DWORD style, DWORD exStyle, int menuRows);
// The thickness of the frame alone (thick, dialog, thin or none).
int FrameThickness(DWORD style, DWORD exStyle, bool vertical);
bool HasCaption(DWORD style);
bool HasThickFrame(DWORD style);
bool HasDialogFrame(DWORD style, DWORD exStyle);

// The defaults of WM_GETMINMAXINFO, then what the window makes of them.
MINMAXINFO QueryMinMaxInfo(HWND window);
// WM_SIZE with the client size; WM_MOVE with the client area's place.
void SendClientSize(HWND window, WPARAM kind);
void SendClientPosition(HWND window);
// The window to activate when this one goes: its owner if it can take it, else the topmost
// other visible enabled top-level window.
HWND NextWindowToActivate(HWND window);
// Where the n-th minimised window lies on the desktop.
RECT IconSlot(int slot);
