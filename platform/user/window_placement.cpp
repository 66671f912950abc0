// Showing, placing, sizing, minimising and maximising windows.
#include "platform/user/window_placement.h"

#include <algorithm>

#include "platform/user/focus.h"
#include "platform/user/focus_internal.h"
#include "platform/user/frame_layout.h"
#include "platform/user/message_queue.h"
#include "platform/user/nonclient.h"
#include "platform/user/painting.h"
#include "platform/user/painting_internal.h"
#include "platform/user/rect.h"
#include "platform/user/session_internal.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_list.h"

namespace {

constexpr int kIconSpacing = 72;
constexpr int kIconRow = 64;  // the icon and its title below it

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// The minimised state is tested first and so wins over the maximised one.
WPARAM SizeKind(const HWND__* w) {
  if (w->style & WS_MINIMIZE) return SIZE_MINIMIZED;
  if (w->style & WS_MAXIMIZE) return SIZE_MAXIMIZED;
  return SIZE_RESTORED;
}

// Repaints what a change of place or size uncovered or changed.
void RepaintAfterChange(HWND window, const RECT& oldRect, const RECT& oldClient, bool wasVisible,
                        UINT flags) {
  // Runs when the record already holds the new place, client area and style, so the old values
  // have to come in as arguments.
  HWND__* w = Live(window);
  const bool visible = (w->style & WS_VISIBLE) != 0;
  const bool sized = Width(oldRect) != Width(w->rect) || Height(oldRect) != Height(w->rect);
  const bool clientShifted = oldClient.left != w->client.left || oldClient.top != w->client.top;
  // The client area may change inside a window of the same size (a scroll bar shown, a menu
  // bar that wraps), and the frame must then be drawn again.
  const bool clientChanged =
      clientShifted || oldClient.right != w->client.right || oldClient.bottom != w->client.bottom;
  if (w->style & WS_CHILD) {
    if (flags & SWP_NOREDRAW) return;
    const bool moved = oldRect.left != w->rect.left || oldRect.top != w->rect.top;
    // The parent must paint where the child was, also when the child was just hidden. oldRect is
    // already in the parent's client coordinates, so it can be passed on unchanged.
    if (wasVisible && (moved || sized || !visible)) InvalidateRect(w->parent, &oldRect, TRUE);
    if (visible && (moved || sized || clientChanged || !wasVisible)) {
      InvalidateNonClient(window);
      InvalidateRect(window, nullptr, TRUE);
    }
    return;
  }
  if (sized || clientChanged) {
    ResizeSurface(window);
    InvalidateNonClient(window);
    const UINT classStyle = w->windowClass->info.style;
    const RECT now{0, 0, Width(w->client), Height(w->client)};
    // The surface keeps its old picture in place when it is resized. Once the client area has
    // shifted inside the window, that picture no longer lines up with it, so everything is painted
    // again, as it is for classes that ask for a full redraw.
    if (clientShifted || (classStyle & (CS_HREDRAW | CS_VREDRAW))) {
      InvalidateRect(window, nullptr, TRUE);
    } else {
      // Only what the new size uncovered needs painting.
      const RECT right{Width(oldClient), 0, now.right, now.bottom};
      // Example: a client area growing from 200 x 100 to 260 x 130 gives right = (200, 0, 260,
      // 130) and below = (0, 100, 260, 130). The old 200 x 100 part keeps its picture.
      const RECT below{0, Height(oldClient), now.right, now.bottom};
      InvalidateRect(window, &right, TRUE);
      InvalidateRect(window, &below, TRUE);
    }
  }
  if (!wasVisible && visible) {
    InvalidateNonClient(window);
    InvalidateRect(window, nullptr, TRUE);
  }
  // The union covers both the place the window left and the one it now takes, so a single mark
  // serves moving, showing and hiding.
  if (wasVisible || visible) MarkScreenDirty(Union(oldRect, w->rect));
}

// Where the n-th minimised window lies on the desktop.
RECT IconSlot(int slot) {
  // Slots run from left to right along the bottom, then in rows upwards. On a 640 x 480 screen
  // with 32 x 32 icons a row holds 640 / 72 = 8, so slot 9 is the second in the second row: x = 72
  // + 20 = 92, y = 480 - 128 + 4 = 356. The lower bound of 1 prevents a division by zero on a very
  // narrow screen.
  const int perRow = std::max(1, GetSystemMetrics(SM_CXSCREEN) / kIconSpacing);
  const int x = (slot % perRow) * kIconSpacing + (kIconSpacing - GetSystemMetrics(SM_CXICON)) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) - (slot / perRow + 1) * kIconRow + 4;
  return RECT{x, y, x + GetSystemMetrics(SM_CXICON), y + GetSystemMetrics(SM_CYICON)};
}

// The window to activate when this one goes: its owner if it can take it, else the topmost
// other visible enabled top-level window.
HWND NextWindowToActivate(HWND window) {
  HWND__* w = Live(window);
  // A minimised window is passed over as well. A null or dead candidate fails the Live test, so
  // the owner can be handed in without a check.
  auto takes = [&](HWND candidate) {
    HWND__* c = Live(candidate);
    return c && candidate != window && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED) &&
           !(c->style & WS_MINIMIZE);
  };
  if (w && takes(w->owner)) return w->owner;
  for (HWND other : TopLevelWindows())
    if (takes(other)) return other;
  return nullptr;
}

void PlaceInZOrder(HWND window, HWND after) {
  HWND__* w = Live(window);
  std::vector<HWND>& siblings = (w->style & WS_CHILD) ? Live(w->parent)->children : TopLevelWindows();
  // Raising a top-level window has to bring the windows it owns along, which a plain move within
  // the list would not do.
  if (after == HWND_TOP && !(w->style & WS_CHILD)) {
    RaiseTopLevel(window);
    return;
  }
  // The window is taken out before the new place is looked up, as removing it later would shift
  // positions. To put C after A in A, B, C, the list becomes A, B and then A, C, B. If after is
  // not live or is not a sibling, the window goes to the bottom.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
  if (after == HWND_TOP) {
    siblings.insert(siblings.begin(), window);
  } else if (after == HWND_BOTTOM || !Live(after)) {
    siblings.push_back(window);
  } else {
    auto at = std::find(siblings.begin(), siblings.end(), after);
    siblings.insert(at == siblings.end() ? at : at + 1, window);
  }
}

// Gives the lowest slot whose exact rectangle no other minimised window has. An icon moved away
// from its slot therefore frees it.
int FreeIconSlot(HWND window) {
  for (int slot = 0;; ++slot) {
    const RECT place = IconSlot(slot);
    bool taken = false;
    for (HWND other : TopLevelWindows())
      if (other != window && (Live(other)->style & WS_MINIMIZE) && EqualRect(&Live(other)->rect, &place))
        taken = true;
    if (!taken) return slot;
  }
}

// Callers change the minimised and maximised bits first, because SetWindowPos reads them to decide
// on size limits and on the kind of WM_SIZE.
void SetPlacement(HWND window, const RECT& rect, bool show, bool activate) {
  UINT flags = SWP_NOZORDER | (activate ? 0 : SWP_NOACTIVATE) | (show ? SWP_SHOWWINDOW : 0);
  SetWindowPos(window, nullptr, rect.left, rect.top, Width(rect), Height(rect), flags);
}

void Minimize(HWND window, bool activate) {
  HWND__* w = Live(window);
  // The normal place is saved only when leaving the normal state. Minimising a maximised window
  // would otherwise store the maximised rectangle, and Restore could not return to the earlier
  // one.
  if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->restore = w->rect;
  w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
  MarkScreenDirty(w->rect);
  SetPlacement(window, IconSlot(FreeIconSlot(window)), true, activate);
  // The placement marks just the old and new rectangles of the window, while the title lies below
  // the icon, outside them.
  InvalidateRect(GetDesktopWindow(), nullptr, TRUE);
}

void Maximize(HWND window) {
  HWND__* w = Live(window);
  // Asked before the style and the saved place change, so a WM_GETMINMAXINFO handler still sees
  // the window in its former state.
  const MINMAXINFO limits = QueryMinMaxInfo(window);
  if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->restore = w->rect;
  const bool wasIconic = (w->style & WS_MINIMIZE) != 0;
  w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
  SetPlacement(window,
               RECT{limits.ptMaxPosition.x, limits.ptMaxPosition.y,
                    limits.ptMaxPosition.x + limits.ptMaxSize.x, limits.ptMaxPosition.y + limits.ptMaxSize.y},
               true, true);
  if (wasIconic) InvalidateRect(GetDesktopWindow(), nullptr, TRUE);
}

void Restore(HWND window, bool activate) {
  HWND__* w = Live(window);
  const bool wasIconic = (w->style & WS_MINIMIZE) != 0;
  // Minimize clears WS_MAXIMIZE, so a window that was maximised before it was minimised comes back
  // here at its normal size.
  w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
  SetPlacement(window, w->restore, true, activate);
  if (wasIconic) InvalidateRect(GetDesktopWindow(), nullptr, TRUE);
}

}  // namespace

MINMAXINFO QueryMinMaxInfo(HWND window) {
  HWND__* w = Live(window);
  const int frameX = FrameThickness(w->style, w->exStyle, false);
  const int frameY = FrameThickness(w->style, w->exStyle, true);
  MINMAXINFO info;
  // The maximised window is larger than the screen by its frame on each side: with a 640 x 480
  // screen and a frame of 4 it is 648 x 488 at (-4, -4), which puts the frame just outside the
  // screen.
  info.ptMaxSize =
      POINT{GetSystemMetrics(SM_CXSCREEN) + 2 * frameX, GetSystemMetrics(SM_CYSCREEN) + 2 * frameY};
  info.ptMaxPosition = POINT{-frameX, -frameY};
  info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = info.ptMaxSize;
  // The window procedure changes info in place, so the result may hold any values the program
  // chose.
  SendMessage(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

void SendClientSize(HWND window, WPARAM kind) {
  HWND__* w = Live(window);
  if (!w) return;
  SendMessage(window, WM_SIZE, kind, MAKEPOINTPARAM(Width(w->client), Height(w->client)));
}

void SendClientPosition(HWND window) {
  HWND__* w = Live(window);
  if (!w) return;
  SendMessage(window, WM_MOVE, 0, MAKEPOINTPARAM(w->rect.left + w->client.left, w->rect.top + w->client.top));
}

// The order matters: new geometry, Z order and visibility come first, then repainting, then
// activation or focus, and last WM_SIZE and WM_MOVE, so that handlers find the record up to date.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  HWND__* w = LiveFor(window, "SetWindowPos");
  if (!w) return FALSE;
  const RECT oldRect = w->rect;
  const RECT oldClient = w->client;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool wasActive = GetActiveWindow() == window;
  RECT rect = oldRect;
  if (!(flags & SWP_NOMOVE)) rect = Offset(rect, x - rect.left, y - rect.top);
  if (!(flags & SWP_NOSIZE)) {
    // A window the user can size, or any overlapped one, keeps the size limits it asks for:
    // shrunk below them, its caption and menu bar could no longer be used.
    const bool limited = !(w->style & (WS_MINIMIZE | WS_MAXIMIZE)) &&
                         ((w->style & WS_THICKFRAME) || !(w->style & (WS_POPUP | WS_CHILD)));
    if (limited) {
      const MINMAXINFO limits = QueryMinMaxInfo(window);
      // std::clamp needs a lower bound no greater than the upper one, which the window's answer
      // may not respect. The minimum then wins: with a minimum of 100 and a maximum of 80, a width
      // of 90 becomes 100.
      cx =
          std::clamp(cx, limits.ptMinTrackSize.x, std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
      cy =
          std::clamp(cy, limits.ptMinTrackSize.y, std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
    }
    rect.right = rect.left + std::max(cx, 0);
    rect.bottom = rect.top + std::max(cy, 0);
  }
  w->rect = rect;
  RecalcClientArea(window);
  if (!(flags & SWP_NOZORDER)) PlaceInZOrder(window, insertAfter);
  if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
  RepaintAfterChange(window, oldRect, oldClient, wasVisible, flags);
  if (!(w->style & WS_CHILD)) {
    if ((flags & SWP_SHOWWINDOW) && !(flags & SWP_NOACTIVATE)) ActivateWindow(window, WA_ACTIVE);
    // wasActive was read on entry, before any of the changes above could affect it.
    if ((flags & SWP_HIDEWINDOW) && wasActive) ActivateWindow(NextWindowToActivate(window), WA_ACTIVE);
  } else if ((flags & SWP_HIDEWINDOW) && GetFocus() &&
             (GetFocus() == window || IsChild(window, GetFocus()))) {
    // The focus was in the child now hidden or in one of its descendants; left there, keys would
    // go to a window that cannot be seen.
    SetFocus(w->parent);
  }
  // Activation and focus changes can run the program's code, which may destroy the window; w must
  // not be read after that.
  if (!Live(window)) return TRUE;
  const bool clientSized = Width(oldClient) != Width(w->client) || Height(oldClient) != Height(w->client);
  const bool clientMoved = oldRect.left + oldClient.left != w->rect.left + w->client.left ||
                           oldRect.top + oldClient.top != w->rect.top + w->client.top;
  if (clientSized) SendClientSize(window, SizeKind(w));
  // The WM_SIZE handler may have destroyed the window too, hence the second test.
  if (clientMoved && Live(window)) SendClientPosition(window);
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(window, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Returns whether the window was visible before the call, not whether the call succeeded.
BOOL ShowWindow(HWND window, int command) {
  HWND__* w = LiveFor(window, "ShowWindow");
  if (!w) return FALSE;
  const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  const bool child = (w->style & WS_CHILD) != 0;
  if (command == SW_HIDE) {
    if (!wasVisible) return FALSE;
    SendMessage(window, WM_SHOWWINDOW, FALSE, 0);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return wasVisible;
  }
  if (!wasVisible) SendMessage(window, WM_SHOWWINDOW, TRUE, 0);
  // The WM_SHOWWINDOW handler may have destroyed the window, so this test comes before the next
  // use of w.
  if (!Live(window)) return wasVisible;
  const bool iconic = (w->style & WS_MINIMIZE) != 0;
  const bool zoomed = (w->style & WS_MAXIMIZE) != 0;
  switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_MINIMIZE: {
      const bool wasActive = GetActiveWindow() == window;
      if (!iconic) {
        Minimize(window, command == SW_SHOWMINIMIZED && !child);
      } else {
        SetPlacement(window, w->rect, true, command == SW_SHOWMINIMIZED && !child);
      }
      // SW_MINIMIZE passes the activation on to another window, SW_SHOWMINIMIZED activates the
      // icon itself, and SW_SHOWMINNOACTIVE does neither.
      if (command == SW_MINIMIZE && wasActive) ActivateWindow(NextWindowToActivate(window), WA_ACTIVE);
      break;
    }
    case SW_SHOWMAXIMIZED:
      if (!child) Maximize(window);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWNOACTIVATE:
      if (iconic || zoomed) {
        Restore(window, command != SW_SHOWNOACTIVATE && !child);
      } else {
        // The rectangle is the one the window already has; the call is made for WS_VISIBLE, the
        // repaint and the activation.
        SetPlacement(window, w->rect, true, command != SW_SHOWNOACTIVATE && !child);
      }
      break;
    default:  // SW_SHOW, SW_SHOWNA
      SetPlacement(window, w->rect, true, command == SW_SHOW && !child);
      break;
  }
  return wasVisible;
}
