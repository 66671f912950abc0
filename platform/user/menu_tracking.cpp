// The menu loop: a menu bar and its popups, or the system menu, followed by mouse and keyboard
// until an item is chosen or the menu is left. The owner hears WM_INITMENU first, then
// WM_INITMENUPOPUP for each popup, and WM_ENTERIDLE (MSGF_MENU) whenever the loop waits; the
// chosen item's WM_COMMAND (WM_SYSCOMMAND for the system menu) is posted once the menu is gone.
#include "platform/user/menu_tracking.h"

#include <algorithm>

#include "platform/gdi/shapes.h"
#include "platform/kernel/text.h"
#include "platform/user/focus.h"
#include "platform/user/frame_layout.h"
#include "platform/user/keyboard.h"
#include "platform/user/keyboard_internal.h"
#include "platform/user/menu.h"
#include "platform/user/menu_bar.h"
#include "platform/user/menu_internal.h"
#include "platform/user/menu_window.h"
#include "platform/user/message_queue.h"
#include "platform/user/modal_loop.h"
#include "platform/user/nonclient.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/session.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

constexpr int kSystemItem = -2;  // the system menu box, as a place in the bar
// Also the value MenuBarItemAt returns for no item and PaintMenuBar takes for no highlight, so
// places pass between them unconverted.
constexpr int kNoItem = -1;

// The state of one run through the menu, local to the TrackMenu function that started it. Begin
// fills in the owner and its menus, the key and mouse handlers change the selection and set the
// result, and Run acts on the result after the loop. At most one popup window is open at a time,
// and popupWindow being null is the test for none.
struct Tracker {
  HWND owner = nullptr;
  HMENU bar = nullptr;
  HMENU system = nullptr;
  int barItem = kNoItem;
  HWND popupWindow = nullptr;
  bool buttonDown = false;
  // Set by a press on the place already selected, so that the release there closes the menu. The
  // release that ends the opening click finds it false and leaves the menu open.
  bool pressedOnOpenItem = false;
  // Set only by a press seen inside the loop. Releasing an Alt that was already held when the loop
  // began therefore does not leave the menu.
  bool altInLoop = false;
  bool f10InLoop = false;
  // Ends the loop. A command follows only if chosen is set too; done alone leaves the menu without
  // sending anything.
  bool done = false;
  bool chosen = false;
  UINT command = 0;
  bool systemCommand = false;
};

// Greyed items count as selectable, so the highlight can rest on them; Choose is where they are
// turned away.
bool Selectable(const MenuItem& item) { return !(item.flags & MF_SEPARATOR); }

bool Enabled(const MenuItem& item) { return !(item.flags & (MF_GRAYED | MF_DISABLED)); }

int BarCount(const Tracker& t) { return t.bar ? static_cast<int>(LiveMenu(t.bar)->items.size()) : 0; }

// The system box has to be tested first, because its place is negative and the range check below
// would reject it.
HMENU PopupOf(const Tracker& t, int barItem) {
  if (barItem == kSystemItem) return t.system;
  if (barItem < 0 || barItem >= BarCount(t)) return nullptr;
  return LiveMenu(t.bar)->items[static_cast<std::size_t>(barItem)].popup;
}

void ShowBarHighlight(const Tracker& t) {
  if (!Live(t.owner)) return;
  // Repainting the whole frame first removes the previous highlight or inverted box. Inverting a
  // box that is still inverted would turn it back to normal.
  PaintNonClient(t.owner);
  HDC dc = GetWindowDC(t.owner);
  if (t.barItem >= 0 && t.bar) {
    PaintMenuBar(dc, t.owner, MenuBarRect(t.owner), t.barItem);
  } else if (t.barItem == kSystemItem) {
    RECT box = CaptionButtonRect(t.owner, HTSYSMENU);
    InvertRect(dc, &box);
  }
  ReleaseDC(t.owner, dc);
}

// The system menu's items follow the window's state.
void PrepareSystemMenu(const Tracker& t) {
  HWND__* w = Live(t.owner);
  // EnableMenuItem is called by command and its result ignored, so a command the menu lacks is
  // passed over.
  auto enable = [&](WPARAM command, bool on) {
    EnableMenuItem(t.system, static_cast<UINT>(command), on ? MF_ENABLED : MF_GRAYED);
  };
  const bool iconic = (w->style & WS_MINIMIZE) != 0;
  const bool zoomed = (w->style & WS_MAXIMIZE) != 0;
  // For a maximized window this leaves Restore enabled and greys Move, Size and Maximize, while
  // Minimize depends on its style bit.
  enable(SC_RESTORE, iconic || zoomed);
  enable(SC_MOVE, !zoomed);
  enable(SC_SIZE, (w->style & WS_THICKFRAME) && !iconic && !zoomed);
  enable(SC_MINIMIZE, (w->style & WS_MINIMIZEBOX) && !iconic);
  enable(SC_MAXIMIZE, (w->style & WS_MAXIMIZEBOX) && !zoomed);
}

void ClosePopup(Tracker& t) {
  if (t.popupWindow) DestroyWindow(t.popupWindow);
  t.popupWindow = nullptr;
}

// Walks from the given index in steps of 1 or -1, wraps at the ends and skips separators. The
// second modulo brings negative values back into range: with four items, from 0 with step -1, -1
// becomes 3. The last try is the starting item itself, so a lone selectable item is found again.
// An empty menu never enters the loop, which avoids a division by zero.
int NextSelectable(HMENU menu, int from, int step) {
  const int count = static_cast<int>(LiveMenu(menu)->items.size());
  for (int n = 1; n <= count; ++n) {
    const int index = ((from + step * n) % count + count) % count;
    if (Selectable(LiveMenu(menu)->items[static_cast<std::size_t>(index)])) return index;
  }
  return kNoItem;
}

// Opens the popup of the place in barItem, which must be set beforehand. A place without a popup
// just ends with none open.
void OpenPopup(Tracker& t, bool selectFirst) {
  ClosePopup(t);
  HMENU popup = PopupOf(t, t.barItem);
  if (!LiveMenu(popup)) return;
  const bool isSystem = t.barItem == kSystemItem;
  if (isSystem) PrepareSystemMenu(t);
  // The owner may change its menus or even destroy its window while handling this message, so both
  // are checked again afterwards and positions are read only then. The low word is the place in
  // the bar and the high word marks the system menu: the bar's third item sends 2 and 0.
  SendMessage(t.owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
              MAKELONG(static_cast<WORD>(isSystem ? 0 : t.barItem), static_cast<WORD>(isSystem ? 1 : 0)));
  if (!Live(t.owner) || !LiveMenu(popup)) return;
  const RECT outer = ScreenWindowRect(t.owner);
  POINT at;
  if (isSystem) {
    const RECT box = CaptionButtonRect(t.owner, HTSYSMENU);
    at = IsIconic(t.owner) ? POINT{outer.left, outer.top}
                           : POINT{outer.left + box.left, outer.top + box.bottom + 1};
    if (IsIconic(t.owner))
      at.y -= 1;  // above the icon: OpenMenuWindow moves it up when it does not fit below
  } else {
    const RECT bar = MenuBarRect(t.owner);
    // Item rectangles are relative to the bar, so the window's and the bar's origins are both
    // added. With the window at x 100, the bar at 4 and the item at 60, the popup opens at x 164.
    const RECT item = LiveMenu(t.bar)->items[static_cast<std::size_t>(t.barItem)].rect;
    at = POINT{outer.left + bar.left + item.left, outer.top + bar.top + item.bottom};
  }
  t.popupWindow = OpenMenuWindow(popup, t.owner, at);
  // Starting from -1 makes index 0 the first candidate, so a leading separator is skipped.
  if (selectFirst && t.popupWindow) SetMenuWindowHighlight(t.popupWindow, NextSelectable(popup, -1, 1));
}

void SelectBarItem(Tracker& t, int item, bool open, bool selectFirst) {
  // Nothing happens when the place is already selected and its popup already is as wanted, which
  // avoids reopening it and sending WM_INITMENUPOPUP again on every mouse move.
  if (item == t.barItem && (t.popupWindow != nullptr) == open) return;
  ClosePopup(t);
  // Set before the two calls below, since both the highlight and the popup are taken from barItem.
  t.barItem = item;
  ShowBarHighlight(t);
  if (open) OpenPopup(t, selectFirst);
}

void Choose(Tracker& t, int index) {
  HMENU popup = MenuOfWindow(t.popupWindow);
  // No highlight (-1) or a separator leaves the menu open. Any other item sets done, and only an
  // enabled one without a popup goes on to set chosen.
  if (!LiveMenu(popup) || index < 0) return;
  const MenuItem& item = LiveMenu(popup)->items[static_cast<std::size_t>(index)];
  if (!Selectable(item)) return;
  t.done = true;
  // A greyed item closes the menu and sends nothing.
  if (!Enabled(item) || item.popup) return;
  t.chosen = true;
  // The id is copied now because the popup window is gone by the time Run posts the command.
  t.command = item.id;
  t.systemCommand = LiveMenu(popup)->isSystem;
}

// The bar's places in keyboard order: the system menu box, then the bar's items.
int StepBar(const Tracker& t, int step) {
  // The place numbers have a gap, from -2 to 0, so stepping works on indexes into this list. With
  // a system menu and three items it holds -2, 0, 1, 2; one step left from -2 gives index -1,
  // which wraps to 3, the last item.
  std::vector<int> places;
  if (t.system) places.push_back(kSystemItem);
  for (int i = 0; i < BarCount(t); ++i) places.push_back(i);
  if (places.empty()) return kNoItem;
  const auto at = std::find(places.begin(), places.end(), t.barItem);
  const int index = at == places.end() ? 0 : static_cast<int>(at - places.begin());
  const int count = static_cast<int>(places.size());
  return places[static_cast<std::size_t>(((index + step) % count + count) % count)];
}

// Looks in the open popup if there is one, otherwise in the bar, and beeps when nothing matches.
// TrackMenuByKey also calls it before the loop runs, when no popup is open, so that the key opens
// a bar item.
void TypeMnemonic(Tracker& t, char32_t typed) {
  const char32_t key = AnsiUpperChar(typed);
  if (HMENU popup = MenuOfWindow(t.popupWindow)) {
    const auto& items = LiveMenu(popup)->items;
    std::vector<int> matches;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (Selectable(items[i]) && Mnemonic(items[i].text) == key) matches.push_back(static_cast<int>(i));
    if (matches.size() == 1) {
      SetMenuWindowHighlight(t.popupWindow, matches[0]);
      Choose(t, matches[0]);
      return;
    }
    // A letter that several items carry moves the highlight to the next of them; Enter chooses.
    if (!matches.empty()) {
      const int current = MenuWindowHighlight(t.popupWindow);
      // The matches are in ascending order, so this finds the first one past the highlight. For
      // matches 1, 4 and 6, a highlight on 4 moves to 6, one on 6 wraps to 1, and no highlight
      // (-1) also gives 1.
      const auto next = std::upper_bound(matches.begin(), matches.end(), current);
      SetMenuWindowHighlight(t.popupWindow, next == matches.end() ? matches[0] : *next);
      return;
    }
  } else if (t.bar) {
    const auto& items = LiveMenu(t.bar)->items;
    // In the bar the first item with the mnemonic wins; repeated letters do not cycle here.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (Mnemonic(items[i].text) == key) {
        SelectBarItem(t, static_cast<int>(i), true, true);
        return;
      }
  }
  MessageBeep(0);
}

void HandleKey(Tracker& t, const MSG& message) {
  const UINT key = static_cast<UINT>(message.wParam);
  // Only key presses get past this switch. Releases and characters are dealt with inside it and
  // return.
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      // Alt or F10 pressed again inside the menu leaves it.
      if ((key == VK_MENU && t.altInLoop && AltPressedAlone()) || (key == VK_F10 && t.f10InLoop))
        t.done = true;
      return;
    case WM_CHAR:
    case WM_SYSCHAR:
      // Space and control characters, such as the 8 that Backspace types, are dropped here;
      // TypeMnemonic would answer them with a beep.
      if (key > ' ') TypeMnemonic(t, static_cast<char32_t>(key));
      return;
    default:
      return;
  }
  HMENU popup = MenuOfWindow(t.popupWindow);
  switch (key) {
    case VK_MENU:
      t.altInLoop = true;
      break;
    case VK_F10:
      t.f10InLoop = true;
      break;
    case VK_ESCAPE:
      // With a bar, the first Escape closes the popup and keeps the place selected, and the second
      // leaves the menu. Without a bar there is nothing to go back to, so the first one leaves.
      if (t.popupWindow && t.bar) {
        ClosePopup(t);
      } else {
        t.done = true;
      }
      break;
    case VK_LEFT:
    case VK_RIGHT:
      // The neighbour opens only if a popup was open before; after Alt alone the arrows move just
      // the highlight.
      SelectBarItem(t, StepBar(t, key == VK_LEFT ? -1 : 1), t.popupWindow != nullptr, true);
      break;
    case VK_UP:
    case VK_DOWN:
      if (popup) {
        SetMenuWindowHighlight(
            t.popupWindow, NextSelectable(popup, MenuWindowHighlight(t.popupWindow), key == VK_UP ? -1 : 1));
      } else {
        OpenPopup(t, true);
      }
      break;
    case VK_RETURN:
      if (popup) {
        Choose(t, MenuWindowHighlight(t.popupWindow));
      } else {
        OpenPopup(t, true);
      }
      break;
    default:
      // Keys that type a character choose by mnemonic; F1 and the others do nothing here, and
      // the key state still shows them held.
      TranslateMessage(&message);
      break;
  }
}

int BarPlaceAt(const Tracker& t, POINT screen) {
  // The caption button and bar rectangles are in window coordinates, so the screen point is
  // shifted by the window's origin. An iconic window counts as the system box over its whole area.
  const RECT outer = ScreenWindowRect(t.owner);
  const POINT p{screen.x - outer.left, screen.y - outer.top};
  if (t.system && Contains(CaptionButtonRect(t.owner, HTSYSMENU), p)) return kSystemItem;
  if (IsIconic(t.owner) && t.system && Contains(outer, screen)) return kSystemItem;
  return t.bar ? MenuBarItemAt(t.owner, p) : kNoItem;
}

void HandleMouse(Tracker& t, const MSG& message) {
  // The message's own screen position is used because lParam is relative to the client area in
  // some mouse messages and to the screen in others.
  const POINT pt = message.pt;
  const bool inPopup = t.popupWindow && Contains(ScreenWindowRect(t.popupWindow), pt);
  const int popupItem = inPopup ? MenuWindowItemAt(t.popupWindow, pt) : kNoItem;
  // The popup goes first: where it covers the bar, the point belongs to the popup alone.
  const int place = inPopup ? kNoItem : BarPlaceAt(t, pt);
  UINT kind = message.message;
  // Shifts non-client messages onto their client counterparts, which follow in the same order, so
  // one switch serves both. WM_NCLBUTTONDOWN, one past WM_NCMOUSEMOVE, becomes WM_LBUTTONDOWN.
  if (kind >= WM_NCMOUSEMOVE && kind <= WM_NCRBUTTONDBLCLK) kind = kind - WM_NCMOUSEMOVE + WM_MOUSEMOVE;
  HMENU popup = MenuOfWindow(t.popupWindow);
  auto highlightAt = [&](int item) {
    const bool usable =
        popup && item >= 0 && Selectable(LiveMenu(popup)->items[static_cast<std::size_t>(item)]);
    SetMenuWindowHighlight(t.popupWindow, usable ? item : kNoItem);
  };
  switch (kind) {
    case WM_MOUSEMOVE:
      if (inPopup) {
        highlightAt(popupItem);
      } else if (place != kNoItem && place != t.barItem && (t.popupWindow || t.buttonDown)) {
        // Passing over another place switches to it only while a popup is open or the button is
        // held, so after Alt alone a moving mouse changes nothing.
        SelectBarItem(t, place, true, false);
      } else if (t.buttonDown && t.popupWindow) {
        // Dragging off the popup clears its highlight. Without the button held, the last item
        // stays lit.
        SetMenuWindowHighlight(t.popupWindow, kNoItem);
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      t.buttonDown = true;
      if (kind == WM_LBUTTONDBLCLK && place == kSystemItem && t.barItem == kSystemItem) {
        // The first press opened the system menu; a double click closes the window, or
        // restores it from its icon.
        t.done = true;
        t.chosen = true;
        t.systemCommand = true;
        t.command = IsIconic(t.owner) ? SC_RESTORE : SC_CLOSE;
      } else if (inPopup) {
        highlightAt(popupItem);
      } else if (place != kNoItem && place == t.barItem) {
        t.pressedOnOpenItem = true;
      } else if (place != kNoItem) {
        SelectBarItem(t, place, true, false);
      } else {
        t.done = true;
      }
      break;
    case WM_LBUTTONUP:
      t.buttonDown = false;
      if (inPopup) {
        // A release on a part of the popup that holds no item is ignored and the menu stays open.
        if (popupItem != kNoItem) Choose(t, popupItem);
      } else if (place != kNoItem && place == t.barItem) {
        if (t.pressedOnOpenItem) t.done = true;
      } else {
        t.done = true;
      }
      t.pressedOnOpenItem = false;
      break;
    default:
      break;
  }
}

void Run(Tracker& t) {
  // With the capture, mouse messages from outside the window also reach the loop, which is how a
  // press elsewhere can leave the menu.
  SetCapture(t.owner);
  RunModalLoop({.running = [&] { return !t.done && Live(t.owner) != nullptr; },
                .handle =
                    [&](MSG& message) {
                      // Key and mouse messages are used up here and never reach a window
                      // procedure. The rest are dispatched as usual, so painting goes on while the
                      // menu is open.
                      if (IsKeyMessage(message.message)) {
                        HandleKey(t, message);
                      } else if (IsMouseMessage(message.message) || (message.message >= WM_NCMOUSEMOVE &&
                                                                     message.message <= WM_NCRBUTTONDBLCLK)) {
                        HandleMouse(t, message);
                      } else {
                        DispatchMessage(&message);
                      }
                    },
                .idle =
                    [&] {
                      SendMessage(t.owner, WM_ENTERIDLE, MSGF_MENU,
                                  reinterpret_cast<LPARAM>(t.popupWindow ? t.popupWindow : t.owner));
                    }});
  ClosePopup(t);
  // Something dispatched during the loop may have moved the capture to another window, which then
  // keeps it.
  if (GetCapture() == t.owner) ReleaseCapture();
  t.barItem = kNoItem;
  if (Live(t.owner)) PaintNonClient(t.owner);
  // The owner may have been destroyed during the loop, and then the chosen command is dropped.
  if (t.chosen && Live(t.owner))
    PostMessage(t.owner, t.systemCommand ? WM_SYSCOMMAND : WM_COMMAND, t.command, 0);
}

// Must succeed before anything is selected. It refuses disabled windows and those with neither a
// bar nor a system menu.
bool Begin(Tracker& t, HWND window) {
  HWND__* w = Live(window);
  if (!w || (w->style & WS_DISABLED)) return false;
  t.owner = window;
  t.bar = (w->style & WS_CHILD) ? nullptr : LiveMenu(w->menu);
  t.system = GetSystemMenu(window, FALSE);
  if (!t.bar && !t.system) return false;
  SendMessage(window, WM_INITMENU, reinterpret_cast<WPARAM>(t.bar ? t.bar : t.system), 0);
  // Handling WM_INITMENU can destroy the window, so it is looked up once more.
  return Live(window) != nullptr;
}

}  // namespace

void TrackMenuByMouse(HWND window, LRESULT hit, POINT screen) {
  Tracker t;
  if (!Begin(t, window)) return;
  if (hit == HTSYSMENU && !t.system) return;
  // The press that led here came before the loop and HandleMouse never sees it. Setting the state
  // by hand lets a drag from the bar into the popup work with a single press.
  t.buttonDown = true;
  const int place = hit == HTSYSMENU ? kSystemItem : BarPlaceAt(t, screen);
  if (place == kNoItem) return;
  SelectBarItem(t, place, true, false);
  Run(t);
}

void TrackMenuByKey(HWND window, char32_t key) {
  Tracker t;
  // Tested ahead of Begin, so a mnemonic typed at a window without a menu bar only beeps and the
  // owner gets no WM_INITMENU.
  if (key != 0 && key != ' ' && (!Live(window) || !LiveMenu(Live(window)->menu))) {
    MessageBeep(0);
    return;
  }
  if (!Begin(t, window)) return;
  if (key == ' ') {
    if (!t.system) return;
    SelectBarItem(t, kSystemItem, true, true);
  } else if (key == 0) {
    // Alt or F10 alone: the bar's first place shows selected, nothing opens yet.
    SelectBarItem(t, t.bar ? 0 : kSystemItem, false, false);
  } else {
    TypeMnemonic(t, key);
    // No bar item carried the letter. TypeMnemonic has already beeped, and the loop is not
    // entered.
    if (t.barItem == kNoItem) return;
  }
  Run(t);
}
