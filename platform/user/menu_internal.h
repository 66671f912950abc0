// Inside the window layer: menus as the frame, the menu loop and the menu windows see them.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/win_types.h"

struct MenuItem {
  UINT flags = 0;  // MF_ flags
  UINT id = 0;
  HMENU popup = nullptr;
  std::string text;
  RECT rect{};  // where the item lies: in the bar (window coordinates) or in its popup window
};

struct HMENU__ {
  std::vector<MenuItem> items;
  bool isPopup = false;
  bool isSystem = false;
  HWND owner = nullptr;  // the window whose bar or system menu this is
  int barWidth = 0;      // the width the bar was laid out for
};

HMENU__* LiveMenu(HMENU menu);
MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* holder);

// The label and the right-aligned key text of an item ("label\bkey").
std::string MenuLabel(const MenuItem& item);
std::string MenuKeyText(const MenuItem& item);
// The mnemonic of a text (the character after "&"), upper-cased; 0 when it has none.
char32_t Mnemonic(std::string_view text);

// The menu bar: lays the items out in lines for a width and returns the number of lines.
int LayoutMenuBar(HMENU menu, int width);
// Draws the bar into the window's frame; highlight is the item shown selected, -1 for none.
void PaintMenuBar(HDC dc, HWND window, const RECT& bar, int highlight);
// The bar's rectangle in window coordinates (empty without a bar).
RECT MenuBarRect(HWND window);
// The bar item under a point in window coordinates, -1 for none.
int MenuBarItemAt(HWND window, POINT point);

// The menu loop (menu_tracking.cpp): by mouse from a press on the bar or the system menu box,
// or by keyboard (Alt, F10, Alt+letter).
void TrackMenuByMouse(HWND window, LRESULT hit, POINT screen);
void TrackMenuByKey(HWND window, char32_t key);

// The windows of open popup menus (menu_window.cpp).
HWND OpenMenuWindow(HMENU popup, HWND owner, POINT screenTopLeft);
void SetMenuWindowHighlight(HWND menuWindow, int item);
int MenuWindowHighlight(HWND menuWindow);
// The item under a screen point, -1 for none (separators included: the caller skips them).
int MenuWindowItemAt(HWND menuWindow, POINT screen);
HMENU MenuOfWindow(HWND menuWindow);
