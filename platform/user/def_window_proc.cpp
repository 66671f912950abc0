/*
 * Gives messages their default effect, mostly by turning raw input into system commands and then
 * carrying those out. DefWindowProc switches on the message; a press on the frame goes to
 * NonClientButtonDown, which for most parts sends WM_SYSCOMMAND back to the same window. The
 * window's own procedure thus sees the command before it returns here and SystemCommand performs
 * it. Closing goes in such steps too: SC_CLOSE sends WM_CLOSE, and WM_CLOSE destroys the window.
 * The style bits of the window record decide what a click or key may do, above all whether the
 * window is minimised or maximised.
 */
#include "platform/user/def_window_proc.h"

#include <string>

#include "platform/gdi/shapes.h"
#include "platform/kernel/text.h"
#include "platform/user/cursor.h"
#include "platform/user/focus.h"
#include "platform/user/frame_layout.h"
#include "platform/user/keyboard.h"
#include "platform/user/keyboard_internal.h"
#include "platform/user/menu_tracking.h"
#include "platform/user/message_queue.h"
#include "platform/user/nonclient.h"
#include "platform/user/nonclient_tracking.h"
#include "platform/user/painting.h"
#include "platform/user/scroll_bar_track.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/session.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// Opposite edges and corners share a cursor, because its arrow points both ways. The size box
// counts as the bottom right corner.
std::string_view SizeCursor(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT:
      return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
      return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
    case HTSIZE:
      return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return IDC_SIZENESW;
    default:
      return IDC_ARROW;
  }
}

// A click on a disabled window: a beep, and its enabled popup (a modal dialog) comes forward.
void ClickOnDisabled(HWND window) {
  MessageBeep(0);
  // The disabled window may be a child, but owners are compared with a top-level window.
  HWND top = TopLevelOf(window);
  for (HWND other : TopLevelWindows())
    if (Live(other)->owner == top && IsWindowEnabled(other) && IsWindowVisible(other)) {
      SetActiveWindow(other);
      return;
    }
}

// The low word of lParam holds the hit code, the high word the mouse message that caused it. TRUE
// tells the caller that the cursor is settled, also a child window that asked its parent.
LRESULT SetCursorDefault(HWND window, WPARAM wParam, LPARAM lParam) {
  HWND__* w = Live(window);
  // A child lets its parent decide first.
  if ((w->style & WS_CHILD) && w->parent && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
  // The cast to SHORT keeps the sign: HTERROR is -2 and arrives as 0xFFFE, which would otherwise
  // read as 65534 and match no case.
  const LRESULT hit = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  const UINT mouse = HIWORD(static_cast<std::uintptr_t>(lParam));
  if (hit == HTERROR) {
    // Only a press beeps; mere movement over a disabled window just shows the arrow.
    if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN) ClickOnDisabled(window);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
  }
  if (hit == HTCLIENT) {
    // A class without a cursor leaves the present one alone, so a window may set its own.
    if (HCURSOR cursor = w->windowClass->info.hCursor) SetCursor(cursor);
    return TRUE;
  }
  // A maximised window cannot be sized, so its border must not show sizing arrows.
  const bool sizing = HasThickFrame(w->style) && !(w->style & WS_MAXIMIZE);
  SetCursor(LoadCursor(nullptr, sizing ? SizeCursor(hit) : IDC_ARROW));
  return TRUE;
}

void NonClientButtonDown(HWND window, LRESULT hit, POINT screen) {
  HWND__* w = Live(window);
  switch (hit) {
    case HTCAPTION:
      if (w->style & WS_MINIMIZE) {
        // A click on an icon opens its system menu.
        SendMessage(window, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, MAKEPOINTPARAM(screen.x, screen.y));
      } else if (!(w->style & WS_MAXIMIZE)) {
        // The hit code rides in the low four bits of the command: SC_MOVE + HTCAPTION is 0xF012.
        // Being nonzero, it tells SystemCommand that the mouse began the move. A maximised window
        // gets no command at all.
        SendMessage(window, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, MAKEPOINTPARAM(screen.x, screen.y));
      }
      return;
    case HTSYSMENU:
    case HTMENU:
      SendMessage(window, WM_SYSCOMMAND, SC_MOUSEMENU + static_cast<WPARAM>(hit),
                  MAKEPOINTPARAM(screen.x, screen.y));
      return;
    case HTREDUCE:
      // The command is sent only if TrackCaptionButton returns true for the press.
      if (TrackCaptionButton(window, hit)) SendMessage(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      return;
    case HTZOOM:
      if (TrackCaptionButton(window, hit))
        SendMessage(window, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, 0);
      return;
    case HTVSCROLL:
    case HTHSCROLL:
      TrackScrollBar(window, hit == HTVSCROLL ? SB_VERT : SB_HORZ, screen);
      return;
    default:
      break;
  }
  // HTLEFT to HTBOTTOMRIGHT are 10 to 17, so the edge goes into the low bits as 1 to 8, for
  // example 17 - 10 + 1 = 8 for the bottom right corner. Counting from 1 keeps the left edge apart
  // from a command that carries no edge.
  if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT && HasThickFrame(w->style) && !(w->style & WS_MAXIMIZE))
    SendMessage(window, WM_SYSCOMMAND, SC_SIZE + static_cast<WPARAM>(hit - HTLEFT + 1),
                MAKEPOINTPARAM(screen.x, screen.y));
  // HTSIZE lies outside that range and sizes as the bottom right corner, edge 8.
  if (hit == HTSIZE && HasThickFrame(w->style) && !(w->style & WS_MAXIMIZE))
    SendMessage(window, WM_SYSCOMMAND, SC_SIZE + 8, MAKEPOINTPARAM(screen.x, screen.y));
}

LRESULT SystemCommand(HWND window, WPARAM command, LPARAM lParam) {
  const POINT at = PointFromParam(lParam);
  // The low four bits are extra data and are masked off to find the command: 0xF012 gives 0xF010,
  // SC_MOVE.
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      SendMessage(window, WM_CLOSE, 0, 0);
      break;
    case SC_MINIMIZE:
      ShowWindow(window, SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      ShowWindow(window, SW_SHOWMAXIMIZED);
      break;
    case SC_RESTORE:
      ShowWindow(window, SW_RESTORE);
      break;
    case SC_MOVE:
    case SC_SIZE:
      // The whole command is passed on, so that the edge in its low bits survives. Without such
      // bits the command did not start with a press, and there is no starting point to give.
      MoveOrSizeWindow(window, command, (command & 0x0F) ? &at : nullptr);
      break;
    case SC_MOUSEMENU:
      TrackMenuByMouse(window, static_cast<LRESULT>(command & 0x0F), at);
      break;
    case SC_KEYMENU:
      TrackMenuByKey(window, static_cast<char32_t>(lParam));
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* w = LiveFor(window, "DefWindowProc");
  if (!w) return 0;
  switch (message) {
    case WM_NCCREATE:
      return TRUE;
    case WM_NCPAINT:
      PaintNonClient(window);
      return 0;
    case WM_NCACTIVATE:
      w->captionActive = wParam != 0;
      PaintNonClient(window);
      // The title of a minimised window is painted by the desktop window, so the desktop must
      // repaint to show the change.
      if (w->style & WS_MINIMIZE) InvalidateRect(GetDesktopWindow(), nullptr, TRUE);
      return TRUE;
    case WM_NCHITTEST:
      return NonClientHitTest(window, PointFromParam(lParam));
    case WM_NCLBUTTONDOWN:
      NonClientButtonDown(window, static_cast<LRESULT>(wParam), PointFromParam(lParam));
      return 0;
    case WM_NCLBUTTONDBLCLK:
      if (w->style & WS_MINIMIZE) {
        ShowWindow(window, SW_RESTORE);
      } else if (wParam == HTSYSMENU) {
        // Posted, not sent, so that the window is still there when this message returns.
        PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      } else if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX)) {
        SendMessage(window, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, 0);
      }
      return 0;
    case WM_SYSCOMMAND:
      return SystemCommand(window, wParam, lParam);
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_ERASEBKGND: {
      HBRUSH brush = w->windowClass->info.hbrBackground;
      // 0 reports that the background was not erased.
      if (!brush) return 0;
      RECT client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // Nothing is drawn, but BeginPaint validates the update region; without it WM_PAINT would
      // keep coming.
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_SETCURSOR:
      return SetCursorDefault(window, wParam, lParam);
    case WM_MOUSEACTIVATE:
      if ((w->style & WS_CHILD) && w->parent) {
        // Any nonzero answer of the parent wins over the default.
        const LRESULT answer = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (answer) return answer;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(window);
      return 0;
    case WM_SETTEXT:
      // A null lParam clears the text.
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      // WS_CAPTION is made of two bits, so both are compared; a window with only a border has one
      // of them.
      if ((w->style & WS_CAPTION) == WS_CAPTION) PaintNonClient(window);
      if (w->style & WS_MINIMIZE) InvalidateRect(GetDesktopWindow(), nullptr, TRUE);
      return TRUE;
    case WM_GETTEXT: {
      // Here lParam points to a std::string, not to a character buffer. wParam still counts a
      // terminator: 10 leaves room for 9, and 0 gives an empty string.
      auto* out = reinterpret_cast<std::string*>(lParam);
      if (!out) return 0;
      *out = wParam > 0 ? Utf8Truncate(w->text, wParam - 1) : std::string();
      return static_cast<LRESULT>(Utf8Length(*out));
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(Utf8Length(w->text));
    case WM_SETREDRAW:
      w->redraw = wParam != 0;
      return 0;
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the window that has the system menu, also when a control has the focus.
      if (wParam == VK_F4 && (lParam & (1 << 29)))
        PostMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSKEYUP:
      // Releasing Alt opens the menu only if no other key was used with it. The lParam of 0 means
      // that no menu letter was typed.
      if ((wParam == VK_MENU && AltPressedAlone()) || wParam == VK_F10)
        SendMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
      return 0;
    case WM_SYSCHAR:
      if (wParam == VK_RETURN && (w->style & WS_MINIMIZE)) {
        PostMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
      } else if (lParam & (1 << 29)) {
        // Bit 29 of lParam says that Alt was down. The character travels in lParam and reaches
        // TrackMenuByKey through SystemCommand.
        SendMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
      }
      return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
      return TRUE;
    case WM_CANCELMODE:
      // A capture held by another window is left alone.
      if (GetCapture() == window) ReleaseCapture();
      return 0;
    default:
      return 0;
  }
}
