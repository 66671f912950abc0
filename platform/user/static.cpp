// Static controls: text (left, centred or right, wrapped at words unless SS_LEFTNOWORDWRAP or
// SS_SIMPLE), an icon named by the text, and filled or framed rectangles as separators.
#include "platform/user/static.h"

#include "platform/gdi/draw_text.h"
#include "platform/gdi/sys_colors.h"
#include "platform/user/control_support.h"
#include "platform/user/controls.h"
#include "platform/user/cursor.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/dialog.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/painting.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"

namespace {

// Paints a static control from its style and window text, with no state of its own. The type bits
// choose between an icon, a filled rectangle, a frame and text, and the DrawText flags are worked
// out for text alone. A new text or enabled state is painted at once.
UINT TextFormat(DWORD style) {
  // SS_NOPREFIX is a flag beside the type, so it combines with any alignment; without it an
  // ampersand underlines the next character.
  UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER:
      return format | DT_CENTER | DT_WORDBREAK;
    case SS_RIGHT:
      return format | DT_RIGHT | DT_WORDBREAK;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
      return format | DT_LEFT | DT_SINGLELINE;
    default:
      return format | DT_LEFT | DT_WORDBREAK;
  }
}

void Paint(HWND window, HDC dc) {
  PrepareControlDC(dc);
  RECT client;
  GetClientRect(window, &client);
  const DWORD style = WindowStyle(window);
  std::string text;
  // The count leaves room for a terminator: a text of 5 characters needs 6.
  GetWindowText(window, text, GetWindowTextLength(window) + 1);
  switch (style & SS_TYPEMASK) {
    case SS_ICON:
      // Nothing was erased beforehand and an icon can have transparent pixels, so the background
      // is filled first.
      FillSys(dc, client, COLOR_WINDOW);
      DrawIcon(dc, 0, 0, LoadIcon(GetWindowInstance(window), text));
      return;
    case SS_BLACKRECT:
      FillSys(dc, client, COLOR_WINDOWFRAME);
      return;
    case SS_GRAYRECT:
      FillSys(dc, client, COLOR_BTNSHADOW);
      return;
    case SS_WHITERECT:
      FillSys(dc, client, COLOR_WINDOW);
      return;
    case SS_BLACKFRAME:
      FrameSys(dc, client, COLOR_WINDOWFRAME);
      return;
    case SS_GRAYFRAME:
      FrameSys(dc, client, COLOR_BTNSHADOW);
      return;
    case SS_WHITEFRAME:
      FrameSys(dc, client, COLOR_WINDOW);
      return;
    default:
      FillSys(dc, client, COLOR_WINDOW);
      DrawLabel(dc, text, client, TextFormat(style),
                GetSysColor(IsWindowEnabled(window) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  }
}

}  // namespace

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // The size given at creation is replaced for an icon, 32 by 32 by the metrics table;
    // SWP_NOMOVE makes the zero position count for nothing.
    case WM_CREATE:
      // An icon takes the icon's size.
      if ((WindowStyle(window) & SS_TYPEMASK) == SS_ICON)
        SetWindowPos(window, nullptr, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_NCHITTEST:
      // The mouse passes through to the window beneath, so a click on a label reaches the dialog.
      return HTTRANSPARENT;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      return PaintControl(window, [&](HDC dc) { Paint(window, dc); });
    case WM_SETTEXT:
    case WM_ENABLE: {
      // The text has to be stored before the repaint below, because Paint reads it back from the
      // window. WM_ENABLE brings nothing to store.
      const LRESULT result = message == WM_SETTEXT ? DefWindowProc(window, message, wParam, lParam) : 0;
      InvalidateRect(window, nullptr, FALSE);
      // Paints now instead of waiting for the message loop, so a text changed during long work
      // still shows.
      UpdateWindow(window);
      return result;
    }
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}
