// Scroll-bar controls: the bar fills the control. The mouse works as on a window's bars; with
// the focus, the arrows, Page Up and Down, Home and End send the matching scroll codes.
#include "platform/user/scrollbar.h"

#include "platform/user/control_support.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/scroll_bar_layout.h"
#include "platform/user/scroll_bar_track.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/window.h"

namespace {

// Painting and input both lean on the shared scroll-bar code: a paint lays the bar out afresh, a
// press is followed in screen coordinates until release, and keys become scroll codes. No state is
// kept here, so a change of focus or enabling just invalidates the control and the next paint asks
// for the focus again.
bool Focused(HWND window) { return GetFocus() == window; }

void Paint(HWND window, HDC dc) {
  const ScrollBarLayout layout = BarLayout(window, SB_CTL);
  DrawScrollBar(dc, layout, ScrollPart::kNone, -1);
  if (Focused(window) && !IsRectEmpty(&layout.thumb)) {
    RECT mark = layout.thumb;
    InflateRect(&mark, -3, -3);
    DrawFocusRect(dc, &mark);
  }
}

}  // namespace

LRESULT ScrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      return PaintControl(window, [&](HDC dc) { Paint(window, dc); });
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The focus moves before tracking begins, because TrackScrollBar returns only after the
      // button is released. A bar without WS_TABSTOP leaves the focus where it was.
      if ((WindowStyle(window) & WS_TABSTOP) && GetFocus() != window) SetFocus(window);
      POINT screen = PointFromParam(lParam);
      ClientToScreen(window, &screen);
      TrackScrollBar(window, SB_CTL, screen);
      return 0;
    }
    case WM_KEYDOWN: {
      const int code = ScrollCodeForKey(static_cast<UINT>(wParam));
      // SB_LINEUP is 0, so the test is against -1; a plain truth test would lose the up arrow.
      if (code >= 0) SendScroll(window, SB_CTL, static_cast<WPARAM>(code), 0);
      return 0;
    }
    case WM_KEYUP:
      // A held key repeats WM_KEYDOWN but comes up once, so many scroll codes end in one
      // SB_ENDSCROLL.
      if (ScrollCodeForKey(static_cast<UINT>(wParam)) >= 0) SendScroll(window, SB_CTL, SB_ENDSCROLL, 0);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}
