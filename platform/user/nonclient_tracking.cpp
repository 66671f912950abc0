// The frame's own mouse and keyboard loops: moving and sizing a window, and pressing a caption
// button. The window follows the mouse as it moves; Esc puts it back, Enter or the release of the
// button keeps it.
#include "platform/user/nonclient_tracking.h"

#include <algorithm>

#include "platform/gdi/sys_colors.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/frame_layout.h"
#include "platform/user/keyboard.h"
#include "platform/user/message_queue.h"
#include "platform/user/modal_loop.h"
#include "platform/user/mouse_input.h"
#include "platform/user/nonclient.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"
#include "platform/user/window_placement.h"

namespace {

// Pixels moved by each press of an arrow key.
constexpr int kKeyStep = 8;

// Bits, so that a corner is the sum of its two edges: kTop | kLeft is 5.
enum Edge { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

// The low four bits of the command name the edge or corner. Other values, 0 among them, give no
// edge, and MoveOrSizeWindow then waits for an arrow key to choose one.
int EdgesOf(WPARAM command) {
  switch (command & 0x0F) {
    case 1:
      return kLeft;
    case 2:
      return kRight;
    case 3:
      return kTop;
    case 4:
      return kTop | kLeft;
    case 5:
      return kTop | kRight;
    case 6:
      return kBottom;
    case 7:
      return kBottom | kLeft;
    case 8:
      return kBottom | kRight;
    default:
      return 0;
  }
}

// Works from the starting rectangle and the total displacement, not from the last position, so
// movement past a limit is not lost when the mouse comes back. The minimum limits must not exceed
// the maximum ones, as std::clamp requires.
RECT Moved(const RECT& start, int edges, bool moving, int dx, int dy, const MINMAXINFO& limits) {
  if (moving) return Offset(start, dx, dy);
  RECT r = start;
  if (edges & kLeft) r.left += dx;
  if (edges & kRight) r.right += dx;
  if (edges & kTop) r.top += dy;
  if (edges & kBottom) r.bottom += dy;
  // The size stays inside the window's limits; the edge that does not move stays put.
  const int width = std::clamp(r.right - r.left, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
  const int height = std::clamp(r.bottom - r.top, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
  // The clamped size is applied to the moving edge. With left 100, right 300, a minimum width of
  // 100 and the left edge dragged by 150, the width of 50 becomes 100 and left stops at 200.
  if (edges & kLeft)
    r.left = r.right - width;
  else
    r.right = r.left + width;
  if (edges & kTop)
    r.top = r.bottom - height;
  else
    r.bottom = r.top + height;
  return r;
}

// A move or size under way: the window follows the mouse from where it was pressed, or the arrow
// keys in steps, until the button or Enter keeps the place or Esc puts the window back.
struct Tracking {
  HWND window = nullptr;
  bool moving = false;
  int edges = 0;  // sizing: the edges that move (0 until the first arrow key chooses them)
  RECT original{};
  MINMAXINFO limits{};
  POINT anchor{};
  int keyDx = 0;
  int keyDy = 0;
  bool done = false;
  bool keep = true;
};

// The window's place after one message of the loop; its present place for a message that
// moves nothing.
RECT Follow(Tracking& t, MSG& message) {
  const RECT now = Live(t.window)->rect;
  if (message.message == WM_MOUSEMOVE) {
    if (!t.moving && t.edges == 0) return now;
    return Moved(t.original, t.edges, t.moving, message.pt.x - t.anchor.x, message.pt.y - t.anchor.y,
                 t.limits);
  }
  if (message.message == WM_LBUTTONUP || message.message == WM_LBUTTONDOWN) {
    t.done = true;
    return now;
  }
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
    const UINT key = static_cast<UINT>(message.wParam);
    if (key == VK_RETURN || key == VK_ESCAPE) {
      t.keep = key == VK_RETURN;
      t.done = true;
      return now;
    }
    const int dx = key == VK_LEFT ? -kKeyStep : key == VK_RIGHT ? kKeyStep : 0;
    const int dy = key == VK_UP ? -kKeyStep : key == VK_DOWN ? kKeyStep : 0;
    if (dx == 0 && dy == 0) return now;
    // Sizing by keys: the first arrow chooses the edge that moves.
    if (!t.moving && t.edges == 0) t.edges = dx < 0 ? kLeft : dx > 0 ? kRight : dy < 0 ? kTop : kBottom;
    t.keyDx += dx;
    t.keyDy += dy;
    return Moved(t.original, t.edges, t.moving, t.keyDx, t.keyDy, t.limits);
  }
  if (!IsKeyMessage(message.message) && !IsMouseMessage(message.message)) DispatchMessage(&message);
  return now;
}

}  // namespace

void MoveOrSizeWindow(HWND window, WPARAM command, const POINT* start) {
  HWND__* w = Live(window);
  if (!w || (w->style & WS_MAXIMIZE)) return;
  Tracking t;
  t.window = window;
  t.moving = (command & 0xFFF0) == SC_MOVE;
  if (!t.moving && !HasThickFrame(w->style)) return;
  t.edges = t.moving ? 0 : EdgesOf(command);
  t.original = w->rect;
  t.limits = QueryMinMaxInfo(window);
  t.anchor = start ? *start : CursorPosition();
  SetCapture(window);
  RunModalLoop({.running = [&] { return !t.done && Live(window) != nullptr; },
                .handle =
                    [&](MSG& message) {
                      const RECT target = Follow(t, message);
                      if (Live(window) && !EqualRect(&target, &w->rect))
                        SetWindowPos(window, nullptr, target.left, target.top, target.right - target.left,
                                     target.bottom - target.top, SWP_NOZORDER | SWP_NOACTIVATE);
                    }});
  ReleaseCapture();
  if (!t.keep && Live(window))
    SetWindowPos(window, nullptr, t.original.left, t.original.top, t.original.right - t.original.left,
                 t.original.bottom - t.original.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TrackCaptionButton(HWND window, LRESULT which) {
  const RECT box = CaptionButtonRect(window, which);
  if (IsRectEmpty(&box)) return false;
  auto show = [&](bool pushed) {
    HDC dc = GetWindowDC(window);
    const RECT face{box.left + 1, box.top, box.right, box.bottom};
    DrawRaisedFace(dc, face, 2, pushed);
    DrawArrow(dc, pushed ? Offset(face, 1, 1) : face, which == HTREDUCE ? Arrow::kDown : Arrow::kUp,
              GetSysColor(COLOR_BTNTEXT));
    ReleaseDC(window, dc);
  };
  bool inside = true;
  show(true);
  SetCapture(window);
  bool released = false;
  POINT last{};
  // A release counts where the mouse was let go; WM_QUIT releases nothing.
  const bool ended =
      RunModalLoop({.running = [&] { return !released && Live(window) != nullptr; },
                    .handle =
                        [&](MSG& message) {
                          last = message.pt;
                          if (message.message == WM_LBUTTONUP) {
                            released = true;
                          } else if (message.message == WM_MOUSEMOVE) {
                            const RECT outer = ScreenWindowRect(window);
                            const bool now = Contains(Offset(box, outer.left, outer.top), message.pt);
                            if (now != inside) show(now);
                            inside = now;
                          } else if (!IsKeyMessage(message.message) && !IsMouseMessage(message.message)) {
                            DispatchMessage(&message);
                          }
                        }});
  ReleaseCapture();
  PaintNonClient(window);
  const RECT outer = ScreenWindowRect(window);
  return ended && Live(window) && Contains(Offset(box, outer.left, outer.top), last);
}
