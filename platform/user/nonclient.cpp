// The frame of a window: the client area it leaves, how it is drawn, and what lies under a point
// (WM_NCHITTEST).
#include "platform/user/nonclient.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/draw_text.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/user/cursor.h"
#include "platform/user/drawing.h"
#include "platform/user/frame_layout.h"
#include "platform/user/menu_bar.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/scroll_bar_layout.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// Draws a window's frame and answers hit tests on it, in coordinates relative to the window's
// top-left corner. RecalcClientArea stores the client rectangle and the number of menu rows, and
// NonClientHitTest reads that rectangle back, so a hit test is right only after the client area
// has been worked out for the present size. PaintNonClient opens one window DC and hands it to the
// helpers, which use the window without checking again that it is live. Painting and hit testing
// ask the same functions for the caption, button and menu bar rectangles, which keeps picture and
// mouse in step.
void PaintFrame(HDC dc, HWND window, bool active) {
  HWND__* w = Live(window);
  const RECT whole{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  const int fx = FrameThickness(w->style, w->exStyle, false);
  const int fy = FrameThickness(w->style, w->exStyle, true);
  if (fx == 0) return;
  FrameSys(dc, whole, COLOR_WINDOWFRAME);
  if (fx == 1) return;
  const int band = HasThickFrame(w->style) ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                           : (active ? COLOR_ACTIVECAPTION : COLOR_INACTIVEBORDER);
  // With fx = 4 the outer line takes column 0, the band columns 1 and 2, and the inner line starts
  // at column 3.
  const RECT inner{fx - 1, fy - 1, whole.right - fx + 1, whole.bottom - fy + 1};
  FillSys(dc, RECT{1, 1, whole.right - 1, fy - 1}, band);
  FillSys(dc, RECT{1, whole.bottom - fy + 1, whole.right - 1, whole.bottom - 1}, band);
  FillSys(dc, RECT{1, fy - 1, fx - 1, whole.bottom - fy + 1}, band);
  FillSys(dc, RECT{whole.right - fx + 1, fy - 1, whole.right - 1, whole.bottom - fy + 1}, band);
  FrameSys(dc, inner, COLOR_WINDOWFRAME);
  if (!HasThickFrame(w->style)) return;
  // The notches that mark where the frame's corners size in two directions at once.
  const int corner = GetSystemMetrics(SM_CYCAPTION) + fy - 1;
  const int cornerX = GetSystemMetrics(SM_CXSIZE) + fx - 1;
  // With corner = 23 in a window 200 high the rows are 23 and 176: the extra -1 leaves 23 rows
  // outside each notch, so both ends match.
  for (int y : {corner, whole.bottom - corner - 1}) {
    FillSys(dc, RECT{0, y, fx, y + 1}, COLOR_WINDOWFRAME);
    FillSys(dc, RECT{whole.right - fx, y, whole.right, y + 1}, COLOR_WINDOWFRAME);
  }
  for (int x : {cornerX, whole.right - cornerX - 1}) {
    FillSys(dc, RECT{x, 0, x + 1, fy}, COLOR_WINDOWFRAME);
    FillSys(dc, RECT{x, whole.bottom - fy, x + 1, whole.bottom}, COLOR_WINDOWFRAME);
  }
}

// Paints one button in its unpressed state. TrackCaptionButton draws over the same face while the
// mouse holds a button, leaving the parting line at box.left alone, so the two must agree on the
// face rectangle.
void PaintCaptionButton(HDC dc, const RECT& box, LRESULT which, bool zoomed) {
  // A black line parts the button from the caption.
  const RECT line = which == HTSYSMENU ? RECT{box.right - 1, box.top, box.right, box.bottom}
                                       : RECT{box.left, box.top, box.left + 1, box.bottom};
  FillSys(dc, line, COLOR_WINDOWFRAME);
  const RECT face = which == HTSYSMENU ? RECT{box.left, box.top, box.right - 1, box.bottom}
                                       : RECT{box.left + 1, box.top, box.right, box.bottom};
  if (which == HTSYSMENU) {
    // The system menu box: a bar across the middle, with its shadow.
    FillSys(dc, face, COLOR_BTNFACE);
    const int midY = (face.top + face.bottom) / 2;
    // For a face from 0 to 19, midY is 9 and the bar takes rows 8 to 10: two rows of outline with
    // one highlighted row between them.
    const RECT bar{face.left + 3, midY - 1, face.right - 3, midY + 2};
    // The shadow goes first; the bar then covers it except for a strip along the right and bottom.
    FillSys(dc, Offset(bar, 1, 1), COLOR_BTNSHADOW);
    FillSys(dc, bar, COLOR_BTNHIGHLIGHT);
    FrameSys(dc, bar, COLOR_WINDOWFRAME);
    return;
  }
  DrawRaisedFace(dc, face, 2, false);
  const COLORREF arrow = GetSysColor(COLOR_BTNTEXT);
  if (which == HTREDUCE) {
    DrawArrow(dc, face, Arrow::kDown, arrow);
  } else if (zoomed) {
    // Restore: an arrow up above an arrow down.
    const int mid = (face.top + face.bottom) / 2;
    DrawArrow(dc, RECT{face.left, face.top + 1, face.right, mid + 1}, Arrow::kUp, arrow);
    DrawArrow(dc, RECT{face.left, mid, face.right, face.bottom - 1}, Arrow::kDown, arrow);
  } else {
    DrawArrow(dc, face, Arrow::kUp, arrow);
  }
}

// A window without a caption has an empty caption rectangle and nothing is drawn. The dark line
// lies one row below that rectangle, and the hit test counts this row as caption too.
void PaintCaption(HDC dc, HWND window, bool active) {
  HWND__* w = Live(window);
  const RECT caption = CaptionRect(window);
  if (IsRectEmpty(&caption)) return;
  FillSys(dc, caption, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  FillSys(dc, RECT{caption.left, caption.bottom, caption.right, caption.bottom + 1}, COLOR_WINDOWFRAME);
  RECT title = caption;
  // Each button present takes its width off the title: the system menu from the left, the others
  // from the right. A button the window lacks has an empty box and takes nothing.
  for (LRESULT which : {HTSYSMENU, HTREDUCE, HTZOOM}) {
    const RECT box = CaptionButtonRect(window, which);
    if (IsRectEmpty(&box)) continue;
    PaintCaptionButton(dc, box, which, (w->style & WS_MAXIMIZE) != 0);
    if (which == HTSYSMENU)
      title.left = box.right;
    else
      title.right = std::min<int>(title.right, box.left);
  }
  // The DC's former font is put back below, so the stock font is not left selected when the caller
  // releases the DC.
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DrawLabel(dc, w->text, title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
            GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  SelectObject(dc, old);
}

// Stands in for the whole frame of a minimised window: desktop colour, then the class icon, or the
// standard application icon when the class has none.
void PaintIcon(HDC dc, HWND window) {
  HWND__* w = Live(window);
  const RECT whole{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  FillSys(dc, whole, COLOR_BACKGROUND);
  HICON icon = w->windowClass->info.hIcon ? w->windowClass->info.hIcon : LoadIcon(nullptr, IDI_APPLICATION);
  DrawIcon(dc, 0, 0, icon);
}

}  // namespace

// Sets the client rectangle relative to the window's own corner, not to the screen or the parent.
// It marks nothing for painting; that is left to the caller.
void RecalcClientArea(HWND window) {
  HWND__* w = Live(window);
  if (!w) return;
  const int width = w->rect.right - w->rect.left;
  const int height = w->rect.bottom - w->rect.top;
  if (w->style & WS_MINIMIZE) {
    w->client = RECT{0, 0, 0, 0};
    return;
  }
  w->menuRows = 0;
  // A child window gets no menu bar, even when its menu field is set.
  if (w->menu && !(w->style & WS_CHILD)) {
    const int fx = FrameThickness(w->style, w->exStyle, false);
    // The menu is laid out before the insets are taken, because a narrow window may wrap it into
    // more rows and each row lowers the top of the client area.
    w->menuRows = LayoutMenuBar(w->menu, width - 2 * fx);
  }
  const FrameInsets insets = NonClientInsets(w->style, w->exStyle, w->menuRows);
  // A window smaller than its frame gets an empty client area, not an inverted one: width 10 with
  // insets 4 and 8 gives max(4, 2) = 4, so left and right are equal.
  w->client = RECT{insets.left, insets.top, std::max(insets.left, width - insets.right),
                   std::max(insets.top, height - insets.bottom)};
}

// Paints the complete frame at once, whatever part of it changed. A window that cannot be seen
// keeps its dirty mark, so the frame is still painted once it shows.
void PaintNonClient(HWND window) {
  HWND__* w = Live(window);
  if (!w || !IsReallyVisible(window)) return;
  w->nonClientDirty = false;
  HDC dc = GetWindowDC(window);
  const bool active = w->captionActive;
  if (w->style & WS_MINIMIZE) {
    PaintIcon(dc, window);
  } else {
    PaintFrame(dc, window, active);
    PaintCaption(dc, window, active);
    const RECT bar = MenuBarRect(window);
    if (!IsRectEmpty(&bar)) {
      PaintMenuBar(dc, window, bar, -1);
      FillSys(dc, RECT{bar.left, bar.bottom, bar.right, bar.bottom + 1}, COLOR_WINDOWFRAME);
    }
    PaintWindowScrollBars(dc, window);
  }
  ReleaseDC(window, dc);
}

// Tests from the most common answer outwards, and the order matters: the tests after the frame
// check assume that the point is inside the frame and outside the client area.
LRESULT NonClientHitTest(HWND window, POINT screen) {
  HWND__* w = Live(window);
  if (!w) return HTNOWHERE;
  const RECT outer = ScreenWindowRect(window);
  if (!Contains(outer, screen)) return HTNOWHERE;
  const POINT p{screen.x - outer.left, screen.y - outer.top};
  // The whole icon counts as caption, before the client rectangle is looked at.
  if (w->style & WS_MINIMIZE) return HTCAPTION;
  if (Contains(w->client, p)) return HTCLIENT;
  const RECT inside = InsideFrame(window);
  if (!Contains(inside, p)) {
    if (!HasThickFrame(w->style)) return HTBORDER;
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const int cornerY = GetSystemMetrics(SM_CYCAPTION) + inside.top;
    const int cornerX = GetSystemMetrics(SM_CXSIZE) + inside.left;
    // The corner zones reach along the edges past the frame's thickness. With cornerX = 24 and
    // width 200, x below 24 is left and x from 176 on is right, so a point on the top edge at x =
    // 10 sizes both ways. In a very narrow window both can hold, and left wins.
    const bool left = p.x < cornerX;
    const bool right = p.x >= width - cornerX;
    const bool top = p.y < cornerY;
    const bool bottom = p.y >= height - cornerY;
    if (p.y < inside.top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (p.y >= inside.bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (p.x < inside.left) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    // The point is outside the inner rectangle but not above, below or left of it, so the right
    // edge is what remains.
    return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
  }
  const RECT caption = CaptionRect(window);
  if (Contains(RECT{caption.left, caption.top, caption.right, caption.bottom + 1}, p)) {
    for (LRESULT which : {HTSYSMENU, HTREDUCE, HTZOOM})
      if (Contains(CaptionButtonRect(window, which), p)) return which;
    return HTCAPTION;
  }
  const RECT bar = MenuBarRect(window);
  if (Contains(RECT{bar.left, bar.top, bar.right, bar.bottom + 1}, p)) return HTMENU;
  if (Contains(SizeBoxRect(window), p)) return HTSIZE;
  if (Contains(WindowScrollBarRect(window, SB_VERT), p)) return HTVSCROLL;
  if (Contains(WindowScrollBarRect(window, SB_HORZ), p)) return HTHSCROLL;
  // What no part claims, such as a dividing line, counts as plain border.
  return HTBORDER;
}
