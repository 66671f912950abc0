// The menu bar: its items laid out in lines across the window, wrapping when the window is
// narrow, and drawn in the frame.
#include "platform/user/menu_bar.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/draw_text.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/user/drawing.h"
#include "platform/user/frame_layout.h"
#include "platform/user/menu.h"
#include "platform/user/menu_internal.h"
#include "platform/user/rect.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window_list.h"

namespace {

// Space on either side of an item's text.
constexpr int kItemPadding = 7;

}  // namespace

int LayoutMenuBar(HMENU menu, int width) {
  HMENU__* m = LiveMenu(menu);
  if (!m) return 0;
  const int height = GetSystemMetrics(SM_CYMENU);
  HDC dc = MeasuringDC();
  int x = 0;
  int row = 0;
  for (MenuItem& item : m->items) {
    const int itemWidth = TextWidth(dc, WithoutPrefix(MenuLabel(item))) + 2 * kItemPadding;
    // An item that does not fit on the line starts the next one, unless it is the line's first.
    if ((x > 0 && x + itemWidth > width) || ((item.flags & MF_MENUBARBREAK) && x > 0)) {
      x = 0;
      ++row;
    }
    item.rect = RECT{x, row * height, x + itemWidth, (row + 1) * height};
    x += itemWidth;
  }
  DeleteDC(dc);
  return row + 1;
}

void PaintMenuBar(HDC dc, HWND window, const RECT& bar, int highlight) {
  HWND__* w = Live(window);
  FillSys(dc, bar, COLOR_MENU);
  HMENU__* m = LiveMenu(w->menu);
  if (!m) return;
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    const MenuItem& item = m->items[i];
    const RECT place = Offset(item.rect, bar.left, bar.top);
    const bool lit = static_cast<int>(i) == highlight;
    if (lit) FillSys(dc, place, COLOR_HIGHLIGHT);
    const int color = (item.flags & (MF_GRAYED | MF_DISABLED)) ? COLOR_GRAYTEXT
                      : lit                                    ? COLOR_HIGHLIGHTTEXT
                                                               : COLOR_MENUTEXT;
    DrawLabel(dc, MenuLabel(item), place, DT_CENTER | DT_VCENTER | DT_SINGLELINE, GetSysColor(color));
  }
  SelectObject(dc, old);
}

int MenuBarItemAt(HWND window, POINT point) {
  HWND__* w = Live(window);
  HMENU__* m = w ? LiveMenu(w->menu) : nullptr;
  if (!m) return -1;
  const RECT bar = MenuBarRect(window);
  for (std::size_t i = 0; i < m->items.size(); ++i)
    if (Contains(Offset(m->items[i].rect, bar.left, bar.top), point)) return static_cast<int>(i);
  return -1;
}
