// The frame's own mouse and keyboard loops: moving and sizing a window, and pressing a caption
// button. The window follows the mouse as it moves; Esc puts it back, Enter or the release of the
// button keeps it.
#include <algorithm>

#include "platform/gdi/sys_colors.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/input_internal.h"
#include "platform/user/keyboard.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_layout.h"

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

// Takes the next message for the loop; FALSE when WM_QUIT came (it is posted again for the
// loop outside).
bool NextMessage(MSG& message) {
  if (GetMessage(&message, nullptr, 0, 0)) return true;
  // The exit code travels in wParam and is passed on unchanged.
  PostQuitMessage(static_cast<int>(message.wParam));
  return false;
}

}  // namespace

void MoveOrSizeWindow(HWND window, WPARAM command, const POINT* start) {
  HWND__* w = Live(window);
  if (!w || (w->style & WS_MAXIMIZE)) return;
  // The low four bits are masked off because they carry the edge, not the command.
  const bool moving = (command & 0xFFF0) == SC_MOVE;
  if (!moving && !HasThickFrame(w->style)) return;
  int edges = moving ? 0 : EdgesOf(command);
  const RECT original = w->rect;
  const MINMAXINFO limits = QueryMinMaxInfo(window);
  // A drag by mouse measures from the point of the press. Without one, the cursor's present place
  // is the anchor, so the window does not jump at the first mouse move.
  POINT anchor = start ? *start : CursorPosition();
  int keyDx = 0;
  int keyDy = 0;
  SetCapture(window);
  MSG message;
  bool keep = true;
  while (Live(window) && NextMessage(message)) {
    RECT target = w->rect;
    if (message.message == WM_MOUSEMOVE) {
      // Sizing begun without an edge ignores the mouse until an arrow key has chosen one.
      if (!moving && edges == 0) continue;
      target = Moved(original, edges, moving, message.pt.x - anchor.x, message.pt.y - anchor.y, limits);
    } else if (message.message == WM_LBUTTONUP || message.message == WM_LBUTTONDOWN) {
      // A press ends the loop as well as a release, since a loop started from the keyboard has no
      // button held down.
      break;
    } else if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
      const UINT key = static_cast<UINT>(message.wParam);
      if (key == VK_RETURN) break;
      if (key == VK_ESCAPE) {
        keep = false;
        break;
      }
      const int dx = key == VK_LEFT ? -kKeyStep : key == VK_RIGHT ? kKeyStep : 0;
      const int dy = key == VK_UP ? -kKeyStep : key == VK_DOWN ? kKeyStep : 0;
      if (dx == 0 && dy == 0) continue;
      // Sizing by keys: the first arrow chooses the edge that moves.
      if (!moving && edges == 0) edges = dx < 0 ? kLeft : dx > 0 ? kRight : dy < 0 ? kTop : kBottom;
      // Key steps are summed because Moved starts from the original rectangle each time: two
      // presses of Right pass 16, not 8.
      keyDx += dx;
      keyDy += dy;
      target = Moved(original, edges, moving, keyDx, keyDy, limits);
    } else if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
      // Other keys and mouse buttons are swallowed, so they do not act on the program during the
      // loop.
      continue;
    } else if (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) {
      continue;
    } else {
      // Everything else, such as painting, goes on as usual. A handler may destroy the window, so
      // the loop condition checks it again.
      DispatchMessage(&message);
      continue;
    }
    if (!EqualRect(&target, &w->rect))
      SetWindowPos(window, nullptr, target.left, target.top, target.right - target.left,
                   target.bottom - target.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ReleaseCapture();
  // Only Esc clears keep; a loop ended by WM_QUIT leaves the window where it is.
  if (!keep && Live(window))
    SetWindowPos(window, nullptr, original.left, original.top, original.right - original.left,
                 original.bottom - original.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Runs until the left button is released and tells whether the click counts. A button the window
// does not have gives false at once.
bool TrackCaptionButton(HWND window, LRESULT which) {
  const RECT box = CaptionButtonRect(window, which);
  if (IsRectEmpty(&box)) return false;
  auto show = [&](bool pushed) {
    HDC dc = GetWindowDC(window);
    // The first column is left out because it holds the black line beside the button.
    const RECT face{box.left + 1, box.top, box.right, box.bottom};
    DrawRaisedFace(dc, face, 2, pushed);
    DrawArrow(dc, pushed ? Offset(face, 1, 1) : face, which == HTREDUCE ? Arrow::kDown : Arrow::kUp,
              GetSysColor(COLOR_BTNTEXT));
    ReleaseDC(window, dc);
  };
  bool inside = true;
  show(true);
  SetCapture(window);
  MSG message;
  while (Live(window) && NextMessage(message)) {
    if (message.message == WM_LBUTTONUP) break;
    if (message.message == WM_MOUSEMOVE) {
      const RECT outer = ScreenWindowRect(window);
      // The box is relative to the window and message.pt is in screen coordinates, so the box is
      // shifted by the window's corner before the test.
      const bool now = Contains(Offset(box, outer.left, outer.top), message.pt);
      // Redraws only when the cursor crosses the button's edge; the button springs up outside and
      // goes down again on return.
      if (now != inside) show(now);
      inside = now;
    } else if (!(message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) &&
               !(message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST)) {
      DispatchMessage(&message);
    }
  }
  ReleaseCapture();
  // Repaints the whole frame, which puts the button back in its normal state.
  PaintNonClient(window);
  const RECT outer = ScreenWindowRect(window);
  // The last message's point decides: letting go outside the button cancels the click.
  return Live(window) && Contains(Offset(box, outer.left, outer.top), message.pt);
}
