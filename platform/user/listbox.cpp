// List boxes: items with texts (sorted with LBS_SORT) or, owner-drawn without LBS_HASSTRINGS,
// with the data the program gives them; one selected item; a vertical scroll bar that shows when
// the items do not fit; the arrows, Page Up and Down, Home, End and first letters on the
// keyboard; clicks, drags and double clicks with the mouse. The drop-down list of a combo box is
// a list box too.
#include "platform/user/listbox.h"

#include <algorithm>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/draw_text.h"
#include "platform/gdi/sys_colors.h"
#include "platform/kernel/text.h"
#include "platform/user/control_support.h"
#include "platform/user/controls.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/dialog.h"
#include "platform/user/dlg_dir.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/keyboard.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// ListBoxProc fetches the window's ListState and passes it to the helpers here. Items enter
// through Insert and leave together on LB_RESETCONTENT. A new choice goes through SetSelection,
// which scrolls the item into view and repaints; one made by the user goes through UserSelects,
// which also tells the parent. Whatever changes the number of items or the window's height runs
// UpdateScrollBar, so that top stays within the range that can be scrolled. An item uses either
// its text or its data, as HasStrings decides from the window's style.
struct Item {
  std::string text;
  std::uintptr_t data = 0;
};

// The state of one list box. selected is -1 when nothing is chosen, top is the index of the first
// row shown, and itemHeight must stay at least 1, because row numbers are found by dividing by it.
struct ListState : WindowExtension {
  std::vector<Item> items;
  int selected = -1;
  int top = 0;
  int itemHeight = 16;
  bool focused = false;
  // True from a button press in the list until its release; mouse moves change the selection only
  // in between.
  bool tracking = false;
  bool wantsBar = false;  // made with WS_VSCROLL: the bar shows when the items do not fit
  // Set by AttachListToCombo when the list belongs to a combo box; null for a list box of its own.
  HWND combo = nullptr;
};

bool OwnerDrawn(HWND window) { return (WindowStyle(window) & LBS_OWNERDRAWFIXED) != 0; }

// Decides how Insert reads lParam: as a pointer to text, or as a plain value to store for the
// owner.
bool HasStrings(HWND window) { return !OwnerDrawn(window) || (WindowStyle(window) & LBS_HASSTRINGS); }

// Counts whole rows only: a client height of 100 with rows of 16 gives 6. The floor of 1 keeps
// paging and scrolling sensible in a window lower than one row.
int Visible(HWND window, const ListState& state) {
  RECT client;
  GetClientRect(window, &client);
  return std::max(1, client.bottom / state.itemHeight);
}

int Count(const ListState& state) { return static_cast<int>(state.items.size()); }

// In client coordinates, and not clipped: with top 3 and rows of 16, item 5 spans y 32 to 48,
// while item 2, scrolled off, starts at -16.
RECT ItemRect(HWND window, const ListState& state, int index) {
  RECT client;
  GetClientRect(window, &client);
  const int y = (index - state.top) * state.itemHeight;
  return RECT{0, y, client.right, y + state.itemHeight};
}

// A combo box's list tells nobody: the combo box follows it while it is dropped.
void Notify(HWND window, const ListState& state, WORD code) {
  if (!state.combo && (WindowStyle(window) & LBS_NOTIFY)) NotifyParent(window, code);
}

// The scroll range is the number of items that do not fit: 20 items with 6 visible let top run
// from 0 to 14. top is clamped even when there is no bar, since a taller window or an emptied list
// can leave it too large.
void UpdateScrollBar(HWND window, ListState& state) {
  const int hidden = std::max(0, Count(state) - Visible(window, state));
  state.top = std::clamp(state.top, 0, hidden);
  if (!state.wantsBar) return;
  SetScrollRange(window, SB_VERT, 0, hidden, FALSE);
  SetScrollPos(window, SB_VERT, state.top, TRUE);
}

// Does nothing while redrawing is off, so a program can add many items without a repaint for each.
void Changed(HWND window) {
  if (!Live(window)->redraw) return;
  InvalidateRect(window, nullptr, TRUE);
}

void DrawItem(HWND window, HDC dc, const ListState& state, int index) {
  const RECT rect = ItemRect(window, state, index);
  const Item& item = state.items[static_cast<std::size_t>(index)];
  const bool selected = index == state.selected;
  // The parent draws the whole item, background included, from the rectangle, state and data sent
  // here. Nothing is painted under it first.
  if (OwnerDrawn(window)) {
    DRAWITEMSTRUCT draw;
    draw.CtlType = state.combo ? ODT_COMBOBOX : ODT_LISTBOX;
    draw.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    draw.itemID = static_cast<UINT>(index);
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = (selected ? ODS_SELECTED : 0) | (selected && state.focused ? ODS_FOCUS : 0);
    draw.hwndItem = window;
    draw.hDC = dc;
    draw.rcItem = rect;
    draw.itemData = item.data;
    SendMessage(GetParent(window), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
    return;
  }
  FillSys(dc, rect, selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  RECT text = rect;
  text.left += 2;
  DrawLabel(dc, item.text, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
            GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  if (selected && state.focused) DrawFocusRect(dc, &rect);
}

void Paint(HWND window, HDC dc, const ListState& state) {
  PrepareControlDC(dc);
  RECT client;
  GetClientRect(window, &client);
  // One row more than Visible counts, so that a row cut off by the bottom edge is painted too.
  const int last = std::min(Count(state), state.top + Visible(window, state) + 1);
  for (int i = state.top; i < last; ++i) DrawItem(window, dc, state, i);
  const int used = (last - state.top) * state.itemHeight;
  // The rows and this strip together must cover the client area, because WM_ERASEBKGND erases
  // nothing.
  if (used < client.bottom) FillSys(dc, RECT{0, used, client.right, client.bottom}, COLOR_WINDOW);
}

// Callers may pass any row, even a negative one: it is clamped here, and a call that would not
// move the list ends without a repaint.
void ScrollTo(HWND window, ListState& state, int top) {
  const int hidden = std::max(0, Count(state) - Visible(window, state));
  top = std::clamp(top, 0, hidden);
  if (top == state.top) return;
  state.top = top;
  SetScrollPos(window, SB_VERT, top, TRUE);
  Changed(window);
}

// Scrolls no further than needed. An item above the view becomes the first row; one below becomes
// the last whole row: with 6 visible, item 9 puts top at 4, showing 4 to 9.
void ShowItem(HWND window, ListState& state, int index) {
  if (index < 0) return;
  if (index < state.top) ScrollTo(window, state, index);
  const int visible = Visible(window, state);
  if (index >= state.top + visible) ScrollTo(window, state, index - visible + 1);
}

// Selects an item; returns whether the selection changed.
bool SetSelection(HWND window, ListState& state, int index) {
  // Any index outside the list means no selection. ShowItem runs before the test for a change, so
  // choosing the selected item again still brings it back into view.
  index = index < 0 || index >= Count(state) ? -1 : index;
  ShowItem(window, state, index);
  if (index == state.selected) return false;
  state.selected = index;
  Changed(window);
  return true;
}

int ItemAt(const ListState& state, POINT p) {
  // Division rounds toward zero, so a y of -5 would count as the top row; the explicit -1 makes it
  // the row above. With top 3 and rows of 16, y 40 gives item 5. The clamp then turns a point
  // below the last item into the last item.
  const int index = state.top + (p.y >= 0 ? p.y / state.itemHeight : -1);
  return std::clamp(index, 0, std::max(0, Count(state) - 1));
}

// Returns the index where the item ended up, which in a sorted list need not be the end.
int Insert(HWND window, ListState& state, int index, LPARAM lParam) {
  Item item;
  if (HasStrings(window)) {
    item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
  } else {
    item.data = static_cast<std::uintptr_t>(lParam);
  }
  if (index < 0 || index > Count(state)) index = Count(state);
  // Only an item bound for the end is sorted in; an index inside the list is kept as given.
  // upper_bound puts an item after those that compare equal, and it relies on the items already
  // being in this order.
  if (index == Count(state) && HasStrings(window) && (WindowStyle(window) & LBS_SORT)) {
    const auto at =
        std::upper_bound(state.items.begin(), state.items.end(), item,
                         [](const Item& a, const Item& b) { return lstrcmpi(a.text, b.text) < 0; });
    index = static_cast<int>(at - state.items.begin());
  }
  state.items.insert(state.items.begin() + index, item);
  // Keeps the same item selected: with item 2 selected, an insertion at 0 makes it 3. A selection
  // of -1 is never shifted, as index is at least 0 here.
  if (state.selected >= index) ++state.selected;
  UpdateScrollBar(window, state);
  Changed(window);
  return index;
}

// Tells the owner that an item's data is no longer needed, so it must run while the item is still
// in the list. Lists with strings hold their own text and send nothing.
void Forget(HWND window, ListState& state, int index) {
  if (OwnerDrawn(window) && !HasStrings(window)) {
    DELETEITEMSTRUCT gone;
    gone.CtlType = state.combo ? ODT_COMBOBOX : ODT_LISTBOX;
    gone.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    gone.itemID = static_cast<UINT>(index);
    gone.hwndItem = window;
    gone.itemData = state.items[static_cast<std::size_t>(index)].data;
    SendMessage(GetParent(window), WM_DELETEITEM, gone.CtlID, reinterpret_cast<LPARAM>(&gone));
  }
}

// The first item from start + 1 on (round the end) whose text begins with prefix, ignoring case.
int Find(const ListState& state, int start, std::string_view prefix) {
  const int count = Count(state);
  const std::string wanted = AnsiUpper(prefix);
  for (int n = 1; n <= count; ++n) {
    // Starts after the given item and comes to that item last. With 3 items and start 2 the order
    // is 0, 1, 2; a start of -1 gives the same order, from the top.
    const int index = ((start < 0 ? -1 : start) + n) % count;
    const std::string text = AnsiUpper(state.items[static_cast<std::size_t>(index)].text);
    if (text.compare(0, wanted.size(), wanted) == 0) return index;
  }
  return static_cast<int>(LB_ERR);
}

// For choices made by keyboard or mouse. The list is repainted before the parent is told, so a
// slow handler does not leave the old selection on screen. Messages such as LB_SETCURSEL call
// SetSelection directly and send no LBN_SELCHANGE.
void UserSelects(HWND window, ListState& state, int index) {
  if (SetSelection(window, state, index)) {
    UpdateWindow(window);
    Notify(window, state, LBN_SELCHANGE);
  }
}

void KeyDown(HWND window, ListState& state, UINT key) {
  const int page = Visible(window, state);
  // With nothing selected, paging counts from the first row shown, while the up and down arrows
  // choose item 0.
  const int current = state.selected < 0 ? state.top : state.selected;
  int target;
  switch (key) {
    case VK_UP:
      target = state.selected < 0 ? 0 : current - 1;
      break;
    case VK_DOWN:
      target = state.selected < 0 ? 0 : current + 1;
      break;
    case VK_PRIOR:
      // Paging moves one row less than a page, so that one row stays in common: with 6 visible,
      // item 10 leads to item 5.
      target = current - (page - 1);
      break;
    case VK_NEXT:
      target = current + (page - 1);
      break;
    case VK_HOME:
      target = 0;
      break;
    case VK_END:
      target = Count(state) - 1;
      break;
    default:
      return;
  }
  // Must come before the clamp, whose upper bound would be -1 for an empty list.
  if (Count(state) == 0) return;
  UserSelects(window, state, std::clamp(target, 0, Count(state) - 1));
}

int MeasureItemHeight(HWND window) {
  int height = SystemFontHeight();
  if (OwnerDrawn(window)) {
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    // Filled in beforehand, so an owner that leaves the field alone gets rows of the system font's
    // height.
    measure.itemHeight = static_cast<UINT>(height);
    SendMessage(GetParent(window), WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    height = static_cast<int>(measure.itemHeight);
  }
  // A height of 0 from the owner would make the divisions by itemHeight fail.
  return std::max(1, height);
}

}  // namespace

// From then on the list sends no LBN_ notifications, leaves the focus where it is when clicked,
// and names itself ODT_COMBOBOX to the owner.
void AttachListToCombo(HWND list, HWND combo) { ControlState<ListState>(list).combo = combo; }

LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ListState& state = ControlState<ListState>(window);
  switch (message) {
    case WM_CREATE: {
      state.itemHeight = MeasureItemHeight(window);
      // The list shows whole items only: its height shrinks to a multiple of theirs.
      if (!(WindowStyle(window) & LBS_NOINTEGRALHEIGHT)) {
        RECT outer;
        GetWindowRect(window, &outer);
        RECT client;
        GetClientRect(window, &client);
        // A client height of 100 with rows of 16 leaves 4 over, so the window loses 4 and shows
        // exactly 6 rows. A list no higher than one row is left alone, or it would shrink to
        // nothing.
        const int spare = client.bottom % state.itemHeight;
        if (spare > 0 && client.bottom > state.itemHeight)
          SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top - spare,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      // Set after the resizing above, so that a WM_SIZE arriving during it leaves the scroll bar
      // alone.
      state.wantsBar = (WindowStyle(window) & WS_VSCROLL) != 0;
      UpdateScrollBar(window, state);
      return 0;
    }
    case WM_GETDLGCODE:
      // Keeps a dialog from using the arrows and typed characters for its own navigation.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      return PaintControl(window, [&](HDC dc) { Paint(window, dc, state); });
    case WM_SIZE:
      UpdateScrollBar(window, state);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      state.focused = message == WM_SETFOCUS;
      Changed(window);
      Notify(window, state, state.focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case WM_SETREDRAW:
      DefWindowProc(window, message, wParam, lParam);
      if (wParam) UpdateScrollBar(window, state);
      return 0;
    case WM_VSCROLL: {
      const int page = Visible(window, state);
      switch (wParam) {
        case SB_LINEUP:
          ScrollTo(window, state, state.top - 1);
          break;
        case SB_LINEDOWN:
          ScrollTo(window, state, state.top + 1);
          break;
        case SB_PAGEUP:
          ScrollTo(window, state, state.top - page + 1);
          break;
        case SB_PAGEDOWN:
          ScrollTo(window, state, state.top + page - 1);
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          // The thumb position comes in the low word of lParam, with the scroll code alone in
          // wParam, and is read as a signed 16-bit number.
          ScrollTo(window, state, static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))));
          break;
        default:
          break;
      }
      return 0;
    }
    case WM_KEYDOWN:
      KeyDown(window, state, static_cast<UINT>(wParam));
      return 0;
    case WM_CHAR: {
      std::string typed;
      AppendUtf8(typed, static_cast<char32_t>(wParam));
      if (wParam <= ' ' || Count(state) == 0 || !HasStrings(window)) return 0;
      // The search starts after the selected item, so typing the same letter again steps through
      // all items that begin with it.
      const int found = Find(state, state.selected, typed);
      if (found >= 0) UserSelects(window, state, found);
      return 0;
    }
    case WM_LBUTTONDOWN:
      // A combo box's list must not take the focus when clicked.
      if (GetFocus() != window && !state.combo) SetFocus(window);
      if (Count(state) > 0) UserSelects(window, state, ItemAt(state, PointFromParam(lParam)));
      state.tracking = true;
      // With the capture, moves outside the window still arrive, which scrolling by dragging past
      // an edge depends on.
      SetCapture(window);
      return 0;
    case WM_MOUSEMOVE:
      if (state.tracking && Count(state) > 0) {
        const POINT p = PointFromParam(lParam);
        // Dragging past an edge scrolls one item at a time.
        if (p.y < 0) ScrollTo(window, state, state.top - 1);
        RECT client;
        GetClientRect(window, &client);
        if (p.y >= client.bottom) ScrollTo(window, state, state.top + 1);
        // The clamp to the rows now shown matters after a scroll: above the top edge ItemAt gives
        // top - 1, and selecting that would make ShowItem scroll a second row for the same move.
        UserSelects(window, state,
                    std::clamp(ItemAt(state, p), state.top,
                               std::min(Count(state) - 1, state.top + Visible(window, state) - 1)));
      }
      return 0;
    case WM_LBUTTONUP:
      if (state.tracking) {
        state.tracking = false;
        ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDBLCLK:
      if (Count(state) > 0) UserSelects(window, state, ItemAt(state, PointFromParam(lParam)));
      Notify(window, state, LBN_DBLCLK);
      return 0;
    case LB_ADDSTRING:
      return Insert(window, state, -1, lParam);
    case LB_RESETCONTENT:
      // The owner hears of each item before the items are cleared, since Forget reads their data.
      for (int i = 0; i < Count(state); ++i) Forget(window, state, i);
      state.items.clear();
      state.selected = -1;
      state.top = 0;
      UpdateScrollBar(window, state);
      Changed(window);
      return LB_OKAY;
    case LB_SETCURSEL: {
      // Only the low word counts, as a signed number: 0xFFFF becomes -1 and clears the selection.
      // LB_ERR is returned in that case too, although the selection was cleared.
      const int index = static_cast<SHORT>(static_cast<WORD>(wParam));
      SetSelection(window, state, index);
      return index < 0 || index >= Count(state) ? LB_ERR : index;
    }
    case LB_GETCURSEL:
      return state.selected < 0 ? LB_ERR : state.selected;
    case LB_GETTEXT: {
      const int index = static_cast<int>(wParam);
      // lParam points to a std::string here, not to a character buffer, so the caller needs no
      // room set aside for the text.
      auto* out = reinterpret_cast<std::string*>(lParam);
      if (index < 0 || index >= Count(state) || !out) return LB_ERR;
      *out = state.items[static_cast<std::size_t>(index)].text;
      return static_cast<LRESULT>(Utf8Length(*out));
    }
    case LB_GETTEXTLEN: {
      const int index = static_cast<int>(wParam);
      if (index < 0 || index >= Count(state)) return LB_ERR;
      return static_cast<LRESULT>(Utf8Length(state.items[static_cast<std::size_t>(index)].text));
    }
    case LB_GETCOUNT:
      return Count(state);
    case LB_FINDSTRING:
    case LB_SELECTSTRING: {
      if (Count(state) == 0 || !HasStrings(window)) return LB_ERR;
      const int found = Find(state, static_cast<SHORT>(static_cast<WORD>(wParam)),
                             lParam ? reinterpret_cast<const char*>(lParam) : "");
      // The program made this choice, so the parent gets no LBN_SELCHANGE.
      if (found >= 0 && message == LB_SELECTSTRING) SetSelection(window, state, found);
      return found;
    }
    case LB_DIR: {
      // Stays LB_ERR when no entry is found; otherwise it ends as the index of the entry inserted
      // last.
      LRESULT last = LB_ERR;
      for (const std::string& entry : DirectoryEntries(lParam ? reinterpret_cast<const char*>(lParam) : "*.*",
                                                       static_cast<UINT>(wParam)))
        last = Insert(window, state, -1, reinterpret_cast<LPARAM>(entry.c_str()));
      return last;
    }
    case LB_GETTOPINDEX:
      return state.top;
    case LB_GETITEMRECT: {
      const int index = static_cast<int>(wParam);
      if (index < 0 || index >= Count(state) || !lParam) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(window, state, index);
      return LB_OKAY;
    }
    case LB_GETITEMDATA: {
      const int index = static_cast<int>(wParam);
      if (index < 0 || index >= Count(state)) return LB_ERR;
      return static_cast<LRESULT>(state.items[static_cast<std::size_t>(index)].data);
    }
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}
