// Inside the window layer: the geometry, drawing and mouse tracking that a window's frame bars
// and scroll-bar controls share. A frame bar lies in its window's coordinates, a control's bar
// fills the control's client area.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/window_internal.h"

enum class ScrollPart { kNone, kLineUp, kPageUp, kThumb, kPageDown, kLineDown };

struct ScrollBarLayout {
  RECT bar{};
  bool vertical = false;
  RECT lineUp{};
  RECT lineDown{};
  RECT thumb{};         // empty when the bar is too short or its range is empty
  int trackStart = 0;   // the first pixel along the bar the thumb can take
  int trackLength = 0;  // how far the thumb's leading edge can move
};

// Pixel offsets along the bar are counted from trackStart.
ScrollBarLayout LayoutScrollBar(const RECT& bar, bool vertical, const ScrollBarState& state);
ScrollPart ScrollPartAt(const ScrollBarLayout& layout, POINT point);
int PositionForThumb(const ScrollBarLayout& layout, const ScrollBarState& state, int offset);
// dragOffset >= 0 draws the thumb where a drag holds it instead of at its position.
void DrawScrollBar(HDC dc, ScrollBarLayout layout, ScrollPart pressed, int dragOffset);

// bar is SB_HORZ or SB_VERT for a frame bar, SB_CTL for a scroll-bar control.
ScrollBarState* ScrollStateOf(HWND window, int bar);
ScrollBarLayout BarLayout(HWND window, int bar);
// Draws the bar now, through a DC of its own.
void RedrawBar(HWND window, int bar, ScrollPart pressed, int dragOffset);
// Follows the mouse from a press on a bar until the button is released, sending WM_HSCROLL or
// WM_VSCROLL (the frame bar's window, or the control's parent): the line or page code once,
// SB_THUMBTRACK while the thumb is dragged and SB_THUMBPOSITION where it is let go, then
// SB_ENDSCROLL. The bar shows the pressed part while the mouse stays on it.
void TrackScrollBar(HWND window, int bar, POINT screen);
// The scroll code of a key on a bar (arrows, Page Up and Down, Home, End), or -1.
int ScrollCodeForKey(UINT key);
void SendScroll(HWND window, int bar, WPARAM code, int position);

RECT WindowScrollBarRect(HWND window, int bar);  // window coordinates; empty when hidden
RECT SizeBoxRect(HWND window);
void PaintWindowScrollBars(HDC dc, HWND window);
