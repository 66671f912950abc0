// Scroll bars of either kind: where the arrows, the track and the thumb lie, how they are drawn,
// and following the mouse on them.
#include <algorithm>

#include "platform/gdi/sys_colors.h"
#include "platform/user/controls.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/keyboard.h"
#include "platform/user/message_queue.h"
#include "platform/user/modal_loop.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/scroll_internal.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"

namespace {

int Along(const ScrollBarLayout& layout, POINT p) { return layout.vertical ? p.y : p.x; }

RECT Span(const ScrollBarLayout& layout, int from, int to) {
  return layout.vertical ? RECT{layout.bar.left, from, layout.bar.right, to}
                         : RECT{from, layout.bar.top, to, layout.bar.bottom};
}

int ThumbSize(bool vertical) { return GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB); }

void DrawButtonBox(HDC dc, const RECT& box, bool pushed) {
  FrameSys(dc, box, COLOR_WINDOWFRAME);
  DrawRaisedFace(dc, RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, 1, pushed);
}

// The bar's window in screen coordinates (a frame bar's window, a control's client area).
POINT BarOrigin(HWND window, int bar) {
  const RECT r = bar == SB_CTL ? ScreenClientRect(window) : ScreenWindowRect(window);
  return POINT{r.left, r.top};
}

}  // namespace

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
  if (track < thumb || state.maximum <= state.minimum) return layout;
  const long range = static_cast<long>(state.maximum) - state.minimum;
  const int offset =
      static_cast<int>(static_cast<long>(state.position - state.minimum) * layout.trackLength / range);
  layout.thumb = Span(layout, layout.trackStart + offset, layout.trackStart + offset + thumb);
  return layout;
}

ScrollPart ScrollPartAt(const ScrollBarLayout& layout, POINT point) {
  if (!Contains(layout.bar, point)) return ScrollPart::kNone;
  if (Contains(layout.lineUp, point)) return ScrollPart::kLineUp;
  if (Contains(layout.lineDown, point)) return ScrollPart::kLineDown;
  if (IsRectEmpty(&layout.thumb)) return ScrollPart::kNone;
  if (Contains(layout.thumb, point)) return ScrollPart::kThumb;
  const int at = Along(layout, point);
  return at < (layout.vertical ? layout.thumb.top : layout.thumb.left) ? ScrollPart::kPageUp
                                                                       : ScrollPart::kPageDown;
}

int PositionForThumb(const ScrollBarLayout& layout, const ScrollBarState& state, int offset) {
  if (layout.trackLength <= 0) return state.minimum;
  const long range = static_cast<long>(state.maximum) - state.minimum;
  offset = std::clamp(offset, 0, layout.trackLength);
  // The nearest position to where the thumb's leading edge lies.
  return state.minimum +
         static_cast<int>((static_cast<long>(offset) * range + layout.trackLength / 2) / layout.trackLength);
}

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
  HDC dc = bar == SB_CTL ? GetDC(window) : GetWindowDC(window);
  DrawScrollBar(dc, layout, pressed, dragOffset);
  ReleaseDC(window, dc);
}

int ScrollCodeForKey(UINT key) {
  switch (key) {
    case VK_UP:
    case VK_LEFT:
      return static_cast<int>(SB_LINEUP);
    case VK_DOWN:
    case VK_RIGHT:
      return static_cast<int>(SB_LINEDOWN);
    case VK_PRIOR:
      return static_cast<int>(SB_PAGEUP);
    case VK_NEXT:
      return static_cast<int>(SB_PAGEDOWN);
    case VK_HOME:
      return static_cast<int>(SB_TOP);
    case VK_END:
      return static_cast<int>(SB_BOTTOM);
    default:
      return -1;
  }
}

void SendScroll(HWND window, int bar, WPARAM code, int position) {
  const bool vertical = bar == SB_CTL ? (WindowStyle(window) & SBS_VERT) != 0 : bar == SB_VERT;
  HWND target = bar == SB_CTL ? GetParent(window) : window;
  const WORD control = bar == SB_CTL ? WindowWord(window) : 0;
  SendMessage(target, vertical ? WM_VSCROLL : WM_HSCROLL, code,
              MAKELONG(static_cast<WORD>(static_cast<SHORT>(position)), control));
}

void TrackScrollBar(HWND window, int bar, POINT screen) {
  ScrollBarState* state = ScrollStateOf(window, bar);
  if (!state) return;
  const POINT origin = BarOrigin(window, bar);
  auto local = [&](POINT p) { return POINT{p.x - origin.x, p.y - origin.y}; };
  ScrollBarLayout layout = BarLayout(window, bar);
  const ScrollPart part = ScrollPartAt(layout, local(screen));
  if (part == ScrollPart::kNone) return;
  const int grab = Along(layout, local(screen)) - (layout.vertical ? layout.thumb.top : layout.thumb.left);
  int dragPosition = state->position;
  int dragOffset = -1;
  const WPARAM codes[] = {0, SB_LINEUP, SB_PAGEUP, 0, SB_PAGEDOWN, SB_LINEDOWN};
  if (part != ScrollPart::kThumb) {
    RedrawBar(window, bar, part, -1);
    SendScroll(window, bar, codes[static_cast<int>(part)], 0);
  }
  SetCapture(window);
  bool released = false;
  RunModalLoop(
      {.running = [&] { return !released && IsWindow(window); },
       .handle =
           [&](MSG& message) {
             if (message.message == WM_LBUTTONUP) {
               released = true;
             } else if (message.message == WM_MOUSEMOVE) {
               state = ScrollStateOf(window, bar);
               layout = BarLayout(window, bar);
               const POINT p = local(message.pt);
               if (part == ScrollPart::kThumb) {
                 dragOffset = std::clamp(Along(layout, p) - grab - layout.trackStart, 0, layout.trackLength);
                 const int position = PositionForThumb(layout, *state, dragOffset);
                 RedrawBar(window, bar, ScrollPart::kNone, dragOffset);
                 if (position != dragPosition) {
                   dragPosition = position;
                   SendScroll(window, bar, SB_THUMBTRACK, position);
                 }
               } else {
                 RedrawBar(window, bar, ScrollPartAt(layout, p) == part ? part : ScrollPart::kNone, -1);
               }
             } else if (!IsMouseMessage(message.message) && !IsKeyMessage(message.message)) {
               DispatchMessage(&message);
             }
           }});
  ReleaseCapture();
  if (!IsWindow(window)) return;
  if (part == ScrollPart::kThumb) SendScroll(window, bar, SB_THUMBPOSITION, dragPosition);
  if (IsWindow(window)) SendScroll(window, bar, SB_ENDSCROLL, 0);
  if (IsWindow(window)) RedrawBar(window, bar, ScrollPart::kNone, -1);
}
