// Scroll bars of either kind, a window's frame bars and scroll-bar controls: where the arrows,
// the track and the thumb lie, and how they are drawn.
#include "platform/user/scroll_bar_layout.h"

#include <algorithm>

#include "platform/gdi/sys_colors.h"
#include "platform/user/controls.h"
#include "platform/user/drawing.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// Turns a bar's rectangle and scroll state into rectangles for the arrows and thumb, then uses
// that layout for hit testing, dragging and drawing. BarLayout picks the rectangle and state of a
// frame bar or a control and hands them to LayoutScrollBar; the result goes to ScrollPartAt,
// PositionForThumb or DrawScrollBar. Nothing is cached, so a layout holds only until the state or
// the window's size changes. Both directions share the arithmetic by working with coordinates
// along the bar, which Span turns back into rectangles.
RECT Span(const ScrollBarLayout& layout, int from, int to) {
  return layout.vertical ? RECT{layout.bar.left, from, layout.bar.right, to}
                         : RECT{from, layout.bar.top, to, layout.bar.bottom};
}

// The thumb has a fixed length from the system metrics, however large the range is; layout,
// dragging and page drawing all rely on the same value.
int ThumbSize(bool vertical) { return GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB); }

void DrawButtonBox(HDC dc, const RECT& box, bool pushed) {
  FrameSys(dc, box, COLOR_WINDOWFRAME);
  DrawRaisedFace(dc, RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, 1, pushed);
}

}  // namespace

int Along(const ScrollBarLayout& layout, POINT p) { return layout.vertical ? p.y : p.x; }

DWORD FrameBarStyle(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

ScrollBarLayout LayoutScrollBar(const RECT& bar, bool vertical, const ScrollBarState& state) {
  ScrollBarLayout layout;
  layout.bar = bar;
  layout.vertical = vertical;
  const int start = vertical ? bar.top : bar.left;
  const int end = vertical ? bar.bottom : bar.right;
  const int across = vertical ? bar.right - bar.left : bar.bottom - bar.top;
  // Square arrows, shared out when the bar is shorter than two of them.
  const int arrow = std::min(across, (end - start) / 2);
  layout.lineUp = Span(layout, start, start + arrow);
  layout.lineDown = Span(layout, end - arrow, end);
  const int track = (end - arrow) - (start + arrow);
  const int thumb = ThumbSize(vertical);
  layout.trackStart = start + arrow;
  layout.trackLength = std::max(0, track - thumb);
  // Without room for the thumb, or without a range, the thumb stays empty, which the other
  // functions read as no thumb. This exit also keeps the division below from dividing by zero.
  if (track < thumb || state.maximum <= state.minimum) return layout;
  const long range = static_cast<long>(state.maximum) - state.minimum;
  // Scales the position to pixels, rounding down. On a 100 pixel bar starting at 0, with arrows
  // and thumb of 16 and a range of 0..100, the track is 68 long and trackLength is 52; position 50
  // gives 50 * 52 / 100 = 26, so the thumb covers 42 to 58.
  const int offset =
      static_cast<int>(static_cast<long>(state.position - state.minimum) * layout.trackLength / range);
  layout.thumb = Span(layout, layout.trackStart + offset, layout.trackStart + offset + thumb);
  return layout;
}

ScrollPart ScrollPartAt(const ScrollBarLayout& layout, POINT point) {
  if (!Contains(layout.bar, point)) return ScrollPart::kNone;
  if (Contains(layout.lineUp, point)) return ScrollPart::kLineUp;
  if (Contains(layout.lineDown, point)) return ScrollPart::kLineDown;
  // The arrows are tested first, so they still answer on a bar without a thumb, while its bare
  // track gives kNone.
  if (IsRectEmpty(&layout.thumb)) return ScrollPart::kNone;
  if (Contains(layout.thumb, point)) return ScrollPart::kThumb;
  const int at = Along(layout, point);
  return at < (layout.vertical ? layout.thumb.top : layout.thumb.left) ? ScrollPart::kPageUp
                                                                       : ScrollPart::kPageDown;
}

int PositionForThumb(const ScrollBarLayout& layout, const ScrollBarState& state, int offset) {
  if (layout.trackLength <= 0) return state.minimum;
  const long range = static_cast<long>(state.maximum) - state.minimum;
  // A drag past either end counts as that end. With trackLength 52 and a range of 0..100, offset
  // 26 gives (2600 + 26) / 52 = 50.
  offset = std::clamp(offset, 0, layout.trackLength);
  // The nearest position to where the thumb's leading edge lies.
  return state.minimum +
         static_cast<int>((static_cast<long>(offset) * range + layout.trackLength / 2) / layout.trackLength);
}

// The layout is taken by value, so a dragged thumb can be placed in it without changing the
// caller's. A bar without a thumb ignores dragOffset.
void DrawScrollBar(HDC dc, ScrollBarLayout layout, ScrollPart pressed, int dragOffset) {
  FillSys(dc, layout.bar, COLOR_SCROLLBAR);
  FrameSys(dc, layout.bar, COLOR_WINDOWFRAME);
  const bool hasThumb = !IsRectEmpty(&layout.thumb);
  if (hasThumb && dragOffset >= 0) {
    const int thumb = ThumbSize(layout.vertical);
    layout.thumb = Span(layout, layout.trackStart + dragOffset, layout.trackStart + dragOffset + thumb);
  }
  if (hasThumb && (pressed == ScrollPart::kPageUp || pressed == ScrollPart::kPageDown)) {
    // The part of the track being paged through shows pressed.
    const int from = pressed == ScrollPart::kPageUp
                         ? layout.trackStart
                         : (layout.vertical ? layout.thumb.bottom : layout.thumb.right);
    // trackLength leaves out the thumb's own length, so it is added back to reach the far arrow:
    // 16 + 52 + 16 = 84 on a 100 pixel bar.
    const int to = pressed == ScrollPart::kPageUp
                       ? (layout.vertical ? layout.thumb.top : layout.thumb.left)
                       : layout.trackStart + layout.trackLength + ThumbSize(layout.vertical);
    const RECT paged = Span(layout, from, to);
    FillSys(dc, RECT{paged.left + 1, paged.top + 1, paged.right - 1, paged.bottom - 1}, COLOR_WINDOWFRAME);
  }
  const COLORREF arrow = GetSysColor(COLOR_BTNTEXT);
  DrawButtonBox(dc, layout.lineUp, pressed == ScrollPart::kLineUp);
  DrawButtonBox(dc, layout.lineDown, pressed == ScrollPart::kLineDown);
  const int push = 1;
  DrawArrow(dc, pressed == ScrollPart::kLineUp ? Offset(layout.lineUp, push, push) : layout.lineUp,
            layout.vertical ? Arrow::kUp : Arrow::kLeft, arrow);
  DrawArrow(dc, pressed == ScrollPart::kLineDown ? Offset(layout.lineDown, push, push) : layout.lineDown,
            layout.vertical ? Arrow::kDown : Arrow::kRight, arrow);
  if (hasThumb) DrawButtonBox(dc, layout.thumb, false);
}

void RedrawBar(HWND window, int bar, ScrollPart pressed, int dragOffset) {
  if (!IsReallyVisible(window)) return;
  const ScrollBarLayout layout = BarLayout(window, bar);
  if (IsRectEmpty(&layout.bar)) return;
  // A control's layout is in client coordinates and a frame bar's in window coordinates, so the DC
  // has to match.
  HDC dc = bar == SB_CTL ? GetDC(window) : GetWindowDC(window);
  DrawScrollBar(dc, layout, pressed, dragOffset);
  ReleaseDC(window, dc);
}

// A control keeps its state in hscroll even when it is vertical. The pointer leads into the
// window's record, so it must not be used once the window is gone.
ScrollBarState* ScrollStateOf(HWND window, int bar) {
  HWND__* w = Live(window);
  if (!w) return nullptr;
  if (bar == SB_VERT) return &w->vscroll;
  return &w->hscroll;
}

RECT WindowScrollBarRect(HWND window, int bar) {
  HWND__* w = Live(window);
  if (!w || !(w->style & FrameBarStyle(bar)) || (w->style & WS_MINIMIZE)) return RECT{};
  const RECT& c = w->client;
  if (bar == SB_VERT) return RECT{c.right, c.top - 1, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom + 1};
  return RECT{c.left - 1, c.bottom, c.right + 1, c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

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
  if (bar == SB_CTL) {
    RECT client;
    GetClientRect(window, &client);
    return LayoutScrollBar(client, (w->style & SBS_VERT) != 0, w->hscroll);
  }
  // A hidden bar has an empty rectangle and comes out with an empty bar and thumb; callers test
  // layout.bar before drawing.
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
