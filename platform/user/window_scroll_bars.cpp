// Ranges and positions of scroll bars. A window's frame bar shows while its range is not empty,
// and the client area follows at once.
#include <algorithm>

#include "platform/user/scroll_bar_layout.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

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

void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
  ScrollBarState* state = ScrollStateOf(window, bar);
  if (!state) return;
  state->minimum = Clamp16(minimum);
  state->maximum = Clamp16(maximum);
  state->position = std::clamp(state->position, state->minimum, std::max(state->minimum, state->maximum));
  if (bar != SB_CTL) ShowFrameBars(window, FrameBarStyle(bar), !(minimum == 0 && maximum == 0));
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
