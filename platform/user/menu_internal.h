// Inside the window layer: the records behind menu handles (menu.cpp), as the frame, the menu
// loop, the menu windows and accelerators see them.
#pragma once

#include <string>
#include <string_view>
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
};

HMENU__* LiveMenu(HMENU menu);
MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* holder);
// Forgets the menus that are left when a session ends.
void ForgetMenus();

// The label and the right-aligned key text of an item ("label\bkey").
std::string MenuLabel(const MenuItem& item);
std::string MenuKeyText(const MenuItem& item);
// The mnemonic of a text (the character after "&"), upper-cased; 0 when it has none.
char32_t Mnemonic(std::string_view text);
