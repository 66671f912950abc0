// Following the mouse on a scroll bar of either kind, and the scroll codes the bar sends.
#include "platform/user/scroll_bar_track.h"

#include <algorithm>

#include "platform/user/controls.h"
#include "platform/user/focus.h"
#include "platform/user/keyboard.h"
#include "platform/user/message_queue.h"
#include "platform/user/modal_loop.h"
#include "platform/user/scroll_bar_layout.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// The bar's window in screen coordinates (a frame bar's window, a control's client area).
POINT BarOrigin(HWND window, int bar) {
  const RECT r = bar == SB_CTL ? ScreenClientRect(window) : ScreenWindowRect(window);
  return POINT{r.left, r.top};
}

}  // namespace

// The codes are unsigned WPARAM values; as int they leave -1 free to mean that the key does not
// scroll.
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

// A control takes its direction from its style and reports to its parent, naming itself in the
// high word. The position travels as 16 bits in the low word: -5 goes out as 0xFFFB, so the
// receiver has to sign-extend it.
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
  // How far into the thumb the press fell, which keeps the thumb from jumping to the mouse. With
  // trackStart 16 and the thumb at 42, a press at 47 gives 5; a move to 57 then gives offset 57 -
  // 5 - 16 = 36.
  const int grab = Along(layout, local(screen)) - (layout.vertical ? layout.thumb.top : layout.thumb.left);
  int dragPosition = state->position;
  int dragOffset = -1;
  // Indexed by ScrollPart, so the order must follow that enum; the zeros fill the places of kNone
  // and kThumb, which are not looked up.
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
               // Read afresh on each move, since the program may have changed the range, position
               // or size while answering an earlier message.
               state = ScrollStateOf(window, bar);
               layout = BarLayout(window, bar);
               const POINT p = local(message.pt);
               if (part == ScrollPart::kThumb) {
                 dragOffset = std::clamp(Along(layout, p) - grab - layout.trackStart, 0, layout.trackLength);
                 const int position = PositionForThumb(layout, *state, dragOffset);
                 RedrawBar(window, bar, ScrollPart::kNone, dragOffset);
                 // Several pixels can map to one position, so the program is told only when the
                 // position changes.
                 if (position != dragPosition) {
                   dragPosition = position;
                   SendScroll(window, bar, SB_THUMBTRACK, position);
                 }
               } else {
                 RedrawBar(window, bar, ScrollPartAt(layout, p) == part ? part : ScrollPart::kNone, -1);
               }
             } else if (!IsMouseMessage(message.message) && !IsKeyMessage(message.message)) {
               // Other messages still go out, so painting continues during the drag; the remaining
               // mouse and key messages are dropped.
               DispatchMessage(&message);
             }
           }});
  ReleaseCapture();
  // The program can destroy the window while handling any of these messages, hence the test before
  // each further step.
  if (!IsWindow(window)) return;
  if (part == ScrollPart::kThumb) SendScroll(window, bar, SB_THUMBPOSITION, dragPosition);
  if (IsWindow(window)) SendScroll(window, bar, SB_ENDSCROLL, 0);
  // Drawn from the stored position, so a dragged thumb goes back if the program did not move it
  // with SetScrollPos.
  if (IsWindow(window)) RedrawBar(window, bar, ScrollPart::kNone, -1);
}
