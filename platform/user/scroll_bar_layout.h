// Inside the window layer: where the parts of a scroll bar lie and how it is drawn
// (scroll_bar_layout.cpp), for a window's frame bars and scroll-bar controls alike. A frame bar
// lies in its window's coordinates; a control's bar fills the control's client area.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/window_record.h"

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
// Where a point lies along the bar (its y on a vertical bar, else its x).
int Along(const ScrollBarLayout& layout, POINT point);
// dragOffset >= 0 draws the thumb where a drag holds it instead of at its position.
void DrawScrollBar(HDC dc, ScrollBarLayout layout, ScrollPart pressed, int dragOffset);

// bar is SB_HORZ or SB_VERT for a frame bar, SB_CTL for a scroll-bar control.
ScrollBarState* ScrollStateOf(HWND window, int bar);
ScrollBarLayout BarLayout(HWND window, int bar);
// Draws the bar now, through a DC of its own.
void RedrawBar(HWND window, int bar, ScrollPart pressed, int dragOffset);

// The style bit that shows a frame bar (WS_HSCROLL, WS_VSCROLL).
DWORD FrameBarStyle(int bar);
RECT WindowScrollBarRect(HWND window, int bar);  // window coordinates; empty when hidden
RECT SizeBoxRect(HWND window);
void PaintWindowScrollBars(HDC dc, HWND window);
