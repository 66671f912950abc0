// Drop-down list combo boxes: a field that shows the selected item and a button that drops the
// list below it. Closed, the arrows change the selection; F4 or Alt+Down drops the list. Dropped,
// the mouse or the arrows pick an item, Enter or a click takes it, Esc or a click elsewhere
// closes the list as it was.
#include "platform/user/combobox.h"

#include <algorithm>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/draw_text.h"
#include "platform/gdi/sys_colors.h"
#include "platform/user/control_support.h"
#include "platform/user/controls.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/dialog.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/keyboard.h"
#include "platform/user/listbox.h"
#include "platform/user/message_queue.h"
#include "platform/user/modal_loop.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// The combo box keeps no items of its own: they live in list, a popup window it creates and
// destroys. dropped does double duty, as the look of the button and as the condition that keeps
// the modal loop of DropList running.
struct ComboState : WindowExtension {
  HWND list = nullptr;
  int listHeight = 0;
  bool focused = false;
  bool dropped = false;
};

// The way to the items and the selection. It needs state.list, which exists from WM_CREATE to
// WM_DESTROY.
LRESULT ToList(const ComboState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(state.list, message, wParam, lParam);
}

// Negative when no item is selected, which Paint and the arrow keys check for.
int Selected(const ComboState& state) { return static_cast<int>(ToList(state, LB_GETCURSEL, 0, 0)); }

RECT ButtonRect(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return RECT{client.right - GetSystemMetrics(SM_CXVSCROLL), 0, client.right, client.bottom};
}

void Paint(HWND window, HDC dc, const ComboState& state) {
  PrepareControlDC(dc);
  RECT client;
  GetClientRect(window, &client);
  const RECT button = ButtonRect(window);
  // Field and button overlap by one pixel, so that their frames share a line. With a client area
  // 100 wide and a scroll bar width of 16, the button starts at 84 and the field ends at 85: both
  // draw column 84.
  const RECT field{0, 0, button.left + 1, client.bottom};
  FillSys(dc, field, COLOR_WINDOW);
  FrameSys(dc, field, COLOR_WINDOWFRAME);
  FrameSys(dc, button, COLOR_WINDOWFRAME);
  DrawRaisedFace(dc, RECT{button.left + 1, button.top + 1, button.right - 1, button.bottom - 1}, 1,
                 state.dropped);
  // The button's arrow stands on a bar.
  RECT arrow = button;
  // Lifts the arrow to make room for the bar under it.
  arrow.bottom -= 3;
  DrawArrow(dc, arrow, Arrow::kDown, GetSysColor(COLOR_BTNTEXT));
  const int mid = (button.left + button.right) / 2;
  // Seven pixels wide and one high, centred: for mid = 92 it covers columns 89 to 95.
  FillSys(dc, RECT{mid - 3, button.bottom - 5, mid + 4, button.bottom - 4}, COLOR_BTNTEXT);
  const int selected = Selected(state);
  RECT text{2, 2, field.right - 2, client.bottom - 2};
  // While the list is dropped it shows the selection itself, so the field is highlighted only when
  // closed.
  const bool lit = state.focused && !state.dropped;
  if (lit) FillSys(dc, text, COLOR_HIGHLIGHT);
  if (selected >= 0) {
    std::string label;
    // lParam carries the address of a std::string, not of a character buffer; callers of
    // CB_GETLBTEXT must pass the same, as that message is handed on unchanged.
    ToList(state, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&label));
    RECT inner = text;
    inner.left += 1;
    DrawLabel(dc, label, inner, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
              GetSysColor(!IsWindowEnabled(window) ? COLOR_GRAYTEXT
                          : lit                    ? COLOR_HIGHLIGHTTEXT
                                                   : COLOR_WINDOWTEXT));
  }
  if (state.focused) DrawFocusRect(dc, &text);
}

// Paints before returning, so the new state is on the screen before a notification that may take
// long.
void Repaint(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

// The user's choice of an item by the keys while the list is closed: shown and told.
void Select(HWND window, ComboState& state, int index) {
  const int count = static_cast<int>(ToList(state, LB_GETCOUNT, 0, 0));
  // Also protects the clamp below, whose upper bound would be -1 for an empty list.
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  // Up on the first item asks for -1, is clamped to 0 and ends here, so the parent hears nothing
  // when nothing changed.
  if (index == Selected(state)) return;
  ToList(state, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  Repaint(window);
  NotifyParent(window, CBN_SELCHANGE);
}

void CloseList(HWND window, ComboState& state) {
  if (!state.dropped) return;
  state.dropped = false;
  ShowWindow(state.list, SW_HIDE);
  Repaint(window);
}

// One message while the list is dropped: the mouse and the keys pick in the list until an item
// is taken (take) or the list is closed as it was.
void FollowDroppedList(HWND window, ComboState& state, MSG& message, bool& take) {
  // The window rectangle includes the border and the scroll bar, the client rectangle only the
  // items. A press between the two belongs to the scroll bar; one outside both closes the list.
  const RECT listRect = ScreenWindowRect(state.list);
  const RECT listClient = ScreenClientRect(state.list);
  const bool overList = Contains(listClient, message.pt);
  switch (message.message) {
    case WM_MOUSEMOVE:
      if (overList) {
        POINT p = message.pt;
        ScreenToClient(state.list, &p);
        RECT item;
        const int top = static_cast<int>(ToList(state, LB_GETTOPINDEX, 0, 0));
        ToList(state, LB_GETITEMRECT, static_cast<WPARAM>(top), reinterpret_cast<LPARAM>(&item));
        // The items are taken to be as high as the top one. With top 5, a height of 16 and the
        // pointer 40 below the edge, under is 5 + 40 / 16 = 7. The minimum of 1 keeps the division
        // from failing on an empty rectangle.
        const int height = std::max(1, item.bottom - item.top);
        const int under = top + p.y / height;
        // Below the last item the selection stays where it was.
        if (under < static_cast<int>(ToList(state, LB_GETCOUNT, 0, 0)))
          ToList(state, LB_SETCURSEL, static_cast<WPARAM>(under), 0);
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (Contains(listRect, message.pt) && !overList) {
        // The list's own scroll bar.
        ReleaseCapture();
        POINT p = message.pt;
        // The combo box gives up the capture around this call, so that the scroll bar can follow
        // the mouse itself, and takes it back for the loop afterwards.
        SendMessage(state.list, WM_NCLBUTTONDOWN, static_cast<WPARAM>(HTVSCROLL), MAKEPOINTPARAM(p.x, p.y));
        SetCapture(window);
      } else if (!overList) {
        // take stays false, so DropList puts the old selection back. A press on the field itself
        // ends here too.
        state.dropped = false;
      }
      break;
    case WM_LBUTTONUP:
      // A release elsewhere is ignored; otherwise the release of the very click that dropped the
      // list would close it again.
      if (overList) {
        take = true;
        state.dropped = false;
      }
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const UINT key = static_cast<UINT>(message.wParam);
      if (key == VK_RETURN || key == VK_F4 || (key == VK_UP && GetKeyState(VK_MENU) < 0) ||
          (key == VK_DOWN && GetKeyState(VK_MENU) < 0)) {
        take = true;
        state.dropped = false;
      } else if (key == VK_ESCAPE) {
        state.dropped = false;
      } else if (key != VK_MENU) {
        // The other keys move the selection in the list. TranslateMessage turns letters into
        // WM_CHAR, which comes back through this loop and is passed to the list below.
        SendMessage(state.list, WM_KEYDOWN, key, message.lParam);
        TranslateMessage(&message);
      }
      break;
    }
    case WM_CHAR:
      SendMessage(state.list, WM_CHAR, message.wParam, message.lParam);
      break;
    default:
      // Painting, timers and the like go on as usual, while mouse and key messages not handled
      // above are dropped, so that no other window reacts to them.
      if (!IsMouseMessage(message.message) && !IsKeyMessage(message.message)) DispatchMessage(&message);
      break;
  }
}

// The list dropped below the field follows the mouse and the keys until an item is taken or the
// list is closed; only then does the selection change.
void DropList(HWND window, ComboState& state) {
  if (state.dropped || !IsWindowEnabled(window)) return;
  NotifyParent(window, CBN_DROPDOWN);
  // Read after CBN_DROPDOWN, because the parent may fill the list or change its selection in
  // answer to it.
  const int before = Selected(state);
  const RECT field = ScreenWindowRect(window);
  // The list is a popup, so it is placed in screen coordinates: as wide as the field and directly
  // under it. Without activation the focus stays with the combo box.
  SetWindowPos(state.list, HWND_TOP, field.left, field.bottom, field.right - field.left, state.listHeight,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  state.dropped = true;
  Repaint(window);
  SetCapture(window);
  bool take = false;
  RunModalLoop({.running = [&] { return state.dropped && IsWindow(window); },
                .handle = [&](MSG& message) { FollowDroppedList(window, state, message, take); }});
  ReleaseCapture();
  // A message dispatched by the loop may have destroyed the combo box; then there is nothing to
  // repaint and nobody to tell.
  if (!IsWindow(window)) return;
  const int now = Selected(state);
  // The loop ends by clearing dropped, and CloseList does nothing when it is clear. Setting it
  // again lets CloseList hide the list and repaint.
  state.dropped = true;
  CloseList(window, state);
  if (!take) {
    // Moving the mouse or the arrows has already changed the list's selection, so cancelling must
    // write the old index back; a before of -1 leaves no item selected.
    ToList(state, LB_SETCURSEL, static_cast<WPARAM>(before), 0);
    Repaint(window);
  } else if (now != before) {
    // Told once, for the final choice, and only when it differs: wandering over items and
    // returning to the first one is no change.
    NotifyParent(window, CBN_SELCHANGE);
  }
}

// Combo messages that are list messages under another number.
UINT ListMessage(UINT message) {
  switch (message) {
    case CB_ADDSTRING:
      return LB_ADDSTRING;
    case CB_GETCOUNT:
      return LB_GETCOUNT;
    case CB_GETCURSEL:
      return LB_GETCURSEL;
    case CB_GETLBTEXT:
      return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
      return LB_GETTEXTLEN;
    case CB_RESETCONTENT:
      return LB_RESETCONTENT;
    case CB_SETCURSEL:
      return LB_SETCURSEL;
    default:
      // Zero means the message is no list message, and ComboBoxProc goes on to its own switch.
      return 0;
  }
}

}  // namespace

LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ComboState& state = ControlState<ComboState>(window);
  if (const UINT listMessage = ListMessage(message)) {
    const LRESULT result = ToList(state, listMessage, wParam, lParam);
    // These can change what the field shows; the others only ask.
    if (message == CB_SETCURSEL || message == CB_RESETCONTENT || message == CB_ADDSTRING) Repaint(window);
    return result;
  }
  switch (message) {
    case WM_CREATE: {
      // The template's height includes the dropped list; the field takes what a line needs.
      RECT outer;
      GetWindowRect(window, &outer);
      const int field = SystemFontHeight() + 6;
      // With a font height of 16 the field is 22 high, and a template 100 high leaves 78 for the
      // list. A template too low for both, say 20, still gives the list 22.
      state.listHeight = std::max(field, static_cast<int>(outer.bottom - outer.top) - field);
      const DWORD sort = (WindowStyle(window) & CBS_SORT) ? LBS_SORT : 0;
      state.list =
          CreateWindowEx(0, kComboListClass, "", WS_POPUP | WS_BORDER | WS_VSCROLL | sort, 0, 0,
                         outer.right - outer.left, state.listHeight, window, nullptr, nullptr, nullptr);
      // Returning -1 from WM_CREATE makes the creation of the combo box fail.
      if (!state.list) return -1;
      AttachListToCombo(state.list, window);
      SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, field,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_DESTROY:
      // state.list is cleared afterwards, so the handle is not used once the list is gone.
      if (state.list) DestroyWindow(state.list);
      state.list = nullptr;
      return 0;
    case WM_GETDLGCODE:
      // Keeps a dialog from using the arrows to move between controls and letters as mnemonics.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      return PaintControl(window, [&](HDC dc) { Paint(window, dc, state); });
    case WM_ENABLE:
      Repaint(window);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      state.focused = message == WM_SETFOCUS;
      Repaint(window);
      NotifyParent(window, state.focused ? CBN_SETFOCUS : CBN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The focus comes first, since DropList returns only when the list has closed again.
      if (GetFocus() != window) SetFocus(window);
      DropList(window, state);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const UINT key = static_cast<UINT>(wParam);
      // Bit 29 is set while Alt is held.
      const bool alt = (lParam & (1 << 29)) != 0;
      if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        DropList(window, state);
      } else if (message == WM_KEYDOWN) {
        const int selected = Selected(state);
        const int count = static_cast<int>(ToList(state, LB_GETCOUNT, 0, 0));
        if (key == VK_UP || key == VK_LEFT) Select(window, state, selected - 1);
        // With nothing selected, Down begins at the first item. Going past the last one is caught
        // by the clamp in Select.
        if (key == VK_DOWN || key == VK_RIGHT) Select(window, state, selected < 0 ? 0 : selected + 1);
        if (key == VK_HOME) Select(window, state, 0);
        if (key == VK_END) Select(window, state, count - 1);
      } else {
        return DefWindowProc(window, message, wParam, lParam);
      }
      return 0;
    }
    case WM_CHAR: {
      // The list finds the next item that begins with the letter, as it does when dropped.
      const int before = Selected(state);
      ToList(state, WM_CHAR, wParam, lParam);
      // The list may find no match, so the selection is compared and the parent is told only of a
      // real change.
      if (Selected(state) != before) {
        Repaint(window);
        NotifyParent(window, CBN_SELCHANGE);
      }
      return 0;
    }
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}
