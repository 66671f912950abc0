// Ranges and positions of scroll bars, and where a window's own bars lie in its frame. A frame
// bar's outer line lies on the frame's line, so a shown bar takes one pixel less than its width
// from the client area.
#include <algorithm>

#include "platform/gdi/sys_colors.h"
#include "platform/user/controls.h"
#include "platform/user/drawing.h"
#include "platform/user/rect.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/scroll_internal.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_internal.h"

namespace {

// Every value but SB_VERT gives the horizontal bit, so SB_CTL must be kept out by the caller.
DWORD StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

// Shows or hides frame bars; the client area follows at once (with WM_SIZE).
void ShowFrameBars(HWND window, DWORD bits, bool show) {
  HWND__* w = Live(window);
  const DWORD style = show ? (w->style | bits) : (w->style & ~bits);
  // Without a change there is no recalculation, no repaint and no WM_SIZE.
  if (style == w->style) return;
  w->style = style;
  // Nothing is moved or sized; the call is made for its recalculation of the client area under the
  // new style.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SHORT Clamp16(int value) { return static_cast<SHORT>(value); }

}  // namespace

// A scroll bar control (SB_CTL) keeps its state in hscroll, whichever way it runs.
ScrollBarState* ScrollStateOf(HWND window, int bar) {
  HWND__* w = Live(window);
  if (!w) return nullptr;
  if (bar == SB_VERT) return &w->vscroll;
  return &w->hscroll;
}

// The bar starts at the client edge and reaches one pixel past it at both ends, onto the frame's
// lines. For a client area {4,23,204,123} and a 17-pixel bar the vertical one is {204,22,221,124}.
// A bar that is not shown gives an empty rectangle.
RECT WindowScrollBarRect(HWND window, int bar) {
  HWND__* w = Live(window);
  if (!w || !(w->style & StyleBit(bar)) || (w->style & WS_MINIMIZE)) return RECT{};
  const RECT& c = w->client;
  if (bar == SB_VERT) return RECT{c.right, c.top - 1, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom + 1};
  return RECT{c.left - 1, c.bottom, c.right + 1, c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

// The corner between the bars exists only when both are shown. It is a pixel smaller than the bar
// widths, leaving out the outer line.
RECT SizeBoxRect(HWND window) {
  HWND__* w = Live(window);
  if (!w || (w->style & (WS_VSCROLL | WS_HSCROLL)) != (WS_VSCROLL | WS_HSCROLL)) return RECT{};
  const RECT& c = w->client;
  return RECT{c.right, c.bottom, c.right + GetSystemMetrics(SM_CXVSCROLL) - 1,
              c.bottom + GetSystemMetrics(SM_CYHSCROLL) - 1};
}

ScrollBarLayout BarLayout(HWND window, int bar) {
  HWND__* w = Live(window);
  if (!w) return ScrollBarLayout{};
  // A control fills its whole client area and takes its direction from SBS_VERT; frame bars take
  // theirs from the bar number.
  if (bar == SB_CTL) {
    RECT client;
    GetClientRect(window, &client);
    return LayoutScrollBar(client, (w->style & SBS_VERT) != 0, w->hscroll);
  }
  return LayoutScrollBar(WindowScrollBarRect(window, bar), bar == SB_VERT, *ScrollStateOf(window, bar));
}

void PaintWindowScrollBars(HDC dc, HWND window) {
  for (int bar : {SB_HORZ, SB_VERT}) {
    const ScrollBarLayout layout = BarLayout(window, bar);
    if (!IsRectEmpty(&layout.bar)) DrawScrollBar(dc, layout, ScrollPart::kNone, -1);
  }
  const RECT box = SizeBoxRect(window);
  if (!IsRectEmpty(&box)) FillSys(dc, box, COLOR_BTNFACE);
}

void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
  ScrollBarState* state = ScrollStateOf(window, bar);
  if (!state) return;
  state->minimum = Clamp16(minimum);
  state->maximum = Clamp16(maximum);
  // std::clamp needs a lower bound no greater than the upper one. With a minimum of 10 and a
  // maximum of 5 the position becomes 10.
  state->position = std::clamp(state->position, state->minimum, std::max(state->minimum, state->maximum));
  // A range of 0 to 0 hides a frame bar, and another range shows it. This can send WM_SIZE before
  // the call returns.
  if (bar != SB_CTL) ShowFrameBars(window, StyleBit(bar), !(minimum == 0 && maximum == 0));
  if (redraw) RedrawBar(window, bar, ScrollPart::kNone, -1);
}

void GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
  ScrollBarState* state = ScrollStateOf(window, bar);
  *minimum = state ? state->minimum : 0;
  *maximum = state ? state->maximum : 0;
}

int SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
  ScrollBarState* state = ScrollStateOf(window, bar);
  if (!state) return 0;
  const int previous = state->position;
  // In a range of 0 to 100 a request for 150 is stored as 100. The bar is redrawn only if the
  // stored position really changed.
  state->position = std::clamp(position, state->minimum, std::max(state->minimum, state->maximum));
  if (redraw && state->position != previous) RedrawBar(window, bar, ScrollPart::kNone, -1);
  return previous;
}

int GetScrollPos(HWND window, int bar) {
  ScrollBarState* state = ScrollStateOf(window, bar);
  return state ? state->position : 0;
}
