// Scroll bars: the bars of a window's frame (SB_HORZ, SB_VERT) and scroll-bar controls (SB_CTL).
// A bar only reports: moving its thumb is the program's business, with SetScrollPos.
#pragma once

#include "platform/kernel/win_types.h"

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

// WM_HSCROLL and WM_VSCROLL wParam. LOWORD(lParam) is the thumb position for SB_THUMBPOSITION
// and SB_THUMBTRACK (signed), HIWORD(lParam) the handle word of a scroll-bar control, 0 for a
// window's own bars.
constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINELEFT = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_LINERIGHT = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGELEFT = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_PAGERIGHT = 3;
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_THUMBTRACK = 5;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_LEFT = 6;
constexpr WPARAM SB_BOTTOM = 7;
constexpr WPARAM SB_RIGHT = 7;
constexpr WPARAM SB_ENDSCROLL = 8;

// A window bar with the range 0..0 is hidden and any other range shows it; showing or hiding a
// bar resizes the client area at once (WM_SIZE arrives before the call returns). Positions are
// clamped to the range. Ranges and positions are signed 16-bit values.
void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
void GetScrollRange(HWND window, int bar, int* minimum, int* maximum);
// Returns the previous position.
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int GetScrollPos(HWND window, int bar);
