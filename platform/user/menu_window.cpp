// The window of an open popup menu: items under each other, a check mark column on the left,
// the label, and the key text right-aligned; greyed items in grey, the highlighted one inverted.
#include "platform/user/menu_window.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/draw_text.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/user/drawing.h"
#include "platform/user/menu.h"
#include "platform/user/menu_internal.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// All in pixels. LayoutPopup adds the column and margin to the menu's width and PaintMenuWindow
// takes them off again to place the text, so both must use the same values.
constexpr int kCheckColumn = 16;
constexpr int kRightMargin = 10;
constexpr int kKeyGap = 20;
constexpr int kSeparatorHeight = 8;

// Hangs on the menu window as its extension and goes with it. The highlight is an index into the
// menu's items, -1 for none.
struct MenuWindowState : WindowExtension {
  HMENU menu = nullptr;
  int highlight = -1;
};

// Null for a window that is gone, and for one whose extension is missing or of another type, so
// callers test the result instead of the window.
MenuWindowState* StateOf(HWND window) {
  HWND__* w = Live(window);
  return w ? dynamic_cast<MenuWindowState*>(w->extension.get()) : nullptr;
}

// Lays the items out under each other; returns the size of the menu's inside.
POINT LayoutPopup(HMENU menu) {
  HDC dc = MeasuringDC();
  int labels = 0;
  int keys = 0;
  for (const MenuItem& item : menu->items) {
    // Labels and key texts are measured as two columns, so the widest label and the widest key
    // text may come from different items. With 80 and 40 pixels the width is 16 + 80 + 20 + 40 +
    // 10 = 166; with no key text at all the gap goes too, leaving 106.
    labels = std::max(labels, TextWidth(dc, WithoutPrefix(MenuLabel(item))));
    keys = std::max(keys, TextWidth(dc, MenuKeyText(item)));
  }
  DeleteDC(dc);
  const int width = kCheckColumn + labels + (keys > 0 ? kKeyGap + keys : 0) + kRightMargin;
  int y = 0;
  for (MenuItem& item : menu->items) {
    const int height = (item.flags & MF_SEPARATOR) ? kSeparatorHeight : GetSystemMetrics(SM_CYMENU);
    // The rectangle is stored in the menu item itself, relative to the inside of the window.
    // Painting and hit testing both read it, so the layout must run before the window opens.
    item.rect = RECT{0, y, width, y + height};
    y += height;
  }
  return POINT{width, y};
}

// For an item from 0 to 20 the middle is 10: the short stroke sinks from 9 to 11, the long one
// climbs from 11 to 7. The tick covers 8 pixels from 4 on, inside the 16 of the check column.
void DrawCheckMark(HDC dc, const RECT& item, COLORREF color) {
  const int x = item.left + 4;
  const int y = (item.top + item.bottom) / 2;
  // A tick: down two pixels wide to the right, then up.
  for (int i = 0; i < 3; ++i) FillColor(dc, RECT{x + i, y - 1 + i, x + i + 1, y + 1 + i}, color);
  for (int i = 0; i < 5; ++i) FillColor(dc, RECT{x + 3 + i, y + 1 - i, x + 4 + i, y + 3 - i}, color);
}

}  // namespace

void PaintMenuWindow(HWND window) {
  PAINTSTRUCT paint;
  // BeginPaint and EndPaint run even when there is no menu to draw; otherwise the window would
  // stay invalid and be asked to paint again and again.
  HDC dc = BeginPaint(window, &paint);
  MenuWindowState* state = StateOf(window);
  HMENU__* menu = state ? LiveMenu(state->menu) : nullptr;
  if (dc && menu) {
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
      const MenuItem& item = menu->items[i];
      if (item.flags & MF_SEPARATOR) {
        const int y = (item.rect.top + item.rect.bottom) / 2;
        FillSys(dc, RECT{item.rect.left, y, item.rect.right, y + 1}, COLOR_MENUTEXT);
        continue;
      }
      const bool lit = static_cast<int>(i) == state->highlight;
      FillSys(dc, item.rect, lit ? COLOR_HIGHLIGHT : COLOR_MENU);
      // Grey wins over the highlight: a greyed item under the highlight gets the highlight
      // background but keeps its grey text.
      const COLORREF color = GetSysColor((item.flags & (MF_GRAYED | MF_DISABLED)) ? COLOR_GRAYTEXT
                                         : lit                                    ? COLOR_HIGHLIGHTTEXT
                                                                                  : COLOR_MENUTEXT);
      if (item.flags & MF_CHECKED) DrawCheckMark(dc, item.rect, color);
      RECT text{item.rect.left + kCheckColumn, item.rect.top, item.rect.right - kRightMargin,
                item.rect.bottom};
      DrawLabel(dc, MenuLabel(item), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE, color);
      // Shares the label's rectangle, right-aligned; the gap in the layout keeps the two apart.
      // DT_NOPREFIX shows an ampersand in the key text as it is.
      DrawLabel(dc, MenuKeyText(item), text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, color);
    }
    SelectObject(dc, old);
  }
  EndPaint(window, &paint);
}

HWND OpenMenuWindow(HMENU popup, HWND owner, POINT at) {
  HMENU__* menu = LiveMenu(popup);
  if (!menu) return nullptr;
  const POINT inside = LayoutPopup(menu);
  const int border = GetSystemMetrics(SM_CXBORDER);
  int width = inside.x + 2 * border;
  int height = inside.y + 2 * border;
  // A menu that would leave the screen opens where it fits.
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // Sideways the menu is pushed back: at 600 on a screen 640 wide, a menu of 100 opens at 540. The
  // outer max keeps the left edge visible when the menu is wider than the screen.
  at.x = std::max(0, std::min(at.x, screenWidth - width));
  // Downwards it flips above the point instead: at 470 on a screen 480 high, a menu of 60 opens at
  // 410.
  if (at.y + height > screenHeight) at.y = std::max(0, at.y - height);
  HWND window = CreateWindowEx(0, kMenuWindowClass, "", WS_POPUP | WS_BORDER, at.x, at.y, width, height,
                               owner, nullptr, nullptr, nullptr);
  if (!window) return nullptr;
  auto state = std::make_unique<MenuWindowState>();
  state->menu = popup;
  // The state is attached before the window is shown, since a paint without it draws no items.
  // SW_SHOWNA then shows the menu without activating it.
  Live(window)->extension = std::move(state);
  ShowWindow(window, SW_SHOWNA);
  return window;
}

void SetMenuWindowHighlight(HWND menuWindow, int item) {
  MenuWindowState* state = StateOf(menuWindow);
  // An unchanged highlight returns early, so following the mouse within one item repaints nothing.
  if (!state || state->highlight == item) return;
  state->highlight = item;
  InvalidateRect(menuWindow, nullptr, FALSE);
  // Paints at once instead of waiting for the queue to run out of other messages.
  UpdateWindow(menuWindow);
}

int MenuWindowHighlight(HWND menuWindow) {
  MenuWindowState* state = StateOf(menuWindow);
  return state ? state->highlight : -1;
}

// Item rectangles are relative to the window's inside, so the screen point is converted first. A
// point on the border or outside matches none.
int MenuWindowItemAt(HWND menuWindow, POINT screen) {
  MenuWindowState* state = StateOf(menuWindow);
  HMENU__* menu = state ? LiveMenu(state->menu) : nullptr;
  if (!menu) return -1;
  POINT p = screen;
  ScreenToClient(menuWindow, &p);
  for (std::size_t i = 0; i < menu->items.size(); ++i)
    if (Contains(menu->items[i].rect, p)) return static_cast<int>(i);
  return -1;
}

HMENU MenuOfWindow(HWND menuWindow) {
  MenuWindowState* state = StateOf(menuWindow);
  return state ? state->menu : nullptr;
}
