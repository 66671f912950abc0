// Menu objects: loading them from the resource scripts, their items and the states of items.
#include "platform/user/menu.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "platform/kernel/text.h"
#include "platform/user/menu_internal.h"
#include "platform/user/platform_resources.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// Every menu built here is entered in this set and leaves it when it is freed. LiveMenu looks a
// handle up by value before anything reads through it, so a handle to a freed menu is found dead
// without being dereferenced.
std::unordered_set<HMENU>& Menus() {
  static std::unordered_set<HMENU> menus;
  return menus;
}

HMENU NewMenu(bool popup) {
  HMENU menu = new HMENU__;
  menu->isPopup = popup;
  Menus().insert(menu);
  return menu;
}

// Frees a menu and, through its items, the popups below it. Erasing from the registry comes first,
// so a menu reached a second time stops at that test and is not deleted twice. The delete comes
// last because the loop still reads the items.
void FreeMenu(HMENU menu) {
  if (!Menus().erase(menu)) return;
  for (const MenuItem& item : menu->items)
    if (item.popup) FreeMenu(item.popup);
  delete menu;
}

// Words outside this list add no flag, and several words combine: GRAYED with CHECKED gives 0x0001
// | 0x0008 = 0x0009.
UINT OptionFlags(const std::vector<std::string>& options) {
  UINT flags = 0;
  for (const std::string& option : options) {
    if (option == "GRAYED") flags |= MF_GRAYED;
    if (option == "INACTIVE") flags |= MF_DISABLED;
    if (option == "CHECKED") flags |= MF_CHECKED;
    if (option == "MENUBARBREAK") flags |= MF_MENUBARBREAK;
    if (option == "MENUBREAK") flags |= MF_MENUBREAK;
    if (option == "HELP") flags |= MF_HELP;
  }
  return flags;
}

// Recurses for popups, filling each new popup before the finished item is moved into its parent.
// Popup items and separators keep id 0, and a separator takes no flags from its options.
void AddItems(HMENU menu, const std::vector<MenuItemResource>& items) {
  for (const MenuItemResource& resource : items) {
    MenuItem item;
    if (resource.separator) {
      item.flags = MF_SEPARATOR;
    } else if (resource.popup) {
      item.flags = MF_POPUP | OptionFlags(resource.options);
      item.popup = NewMenu(true);
      AddItems(item.popup, resource.items);
    } else {
      item.flags = OptionFlags(resource.options);
      item.id = resource.id;
    }
    item.text = resource.text;
    menu->items.push_back(std::move(item));
  }
}

MenuItem MakeItem(UINT flags, std::uintptr_t newItem, std::string_view text) {
  MenuItem item;
  // Only flags that describe an item are stored. Bits that tell how to find the place, such as
  // MF_BYPOSITION, are dropped here and so never turn up in GetMenuState.
  item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR | MF_MENUBARBREAK |
                        MF_MENUBREAK | MF_HELP);
  if (flags & MF_POPUP) {
    item.popup = reinterpret_cast<HMENU>(newItem);
  } else {
    item.id = static_cast<UINT>(newItem);
  }
  if (!(flags & MF_SEPARATOR)) item.text = std::string(text);
  return item;
}

// The item's index in its holder, or -1.
int IndexIn(HMENU holder, const MenuItem* item) {
  // The pointer must point into this holder's own items, as FindMenuItem returns it, since the
  // index is the distance from the vector's first element.
  if (!holder || !item) return -1;
  return static_cast<int>(item - holder->items.data());
}

}  // namespace

HMENU__* LiveMenu(HMENU menu) { return menu && Menus().count(menu) ? menu : nullptr; }

// By position only the menu's own items count; by command the search goes depth first through the
// popups and the first match wins. Popup items and separators never match a command, whatever id
// they hold. Holder receives the menu that directly contains the item and is left alone on
// failure. The pointer holds only until that menu's items are inserted into or freed.
MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* holder) {
  HMENU__* m = LiveMenu(menu);
  if (!m) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return nullptr;
    if (holder) *holder = m;
    return &m->items[item];
  }
  for (MenuItem& entry : m->items) {
    if (!(entry.flags & (MF_POPUP | MF_SEPARATOR)) && entry.id == item) {
      if (holder) *holder = m;
      return &entry;
    }
    if (entry.popup)
      if (MenuItem* found = FindMenuItem(entry.popup, item, flags, holder)) return found;
  }
  return nullptr;
}

// Without a 0x08, find gives npos and substr then returns the whole text.
std::string MenuLabel(const MenuItem& item) { return item.text.substr(0, item.text.find('\x08')); }

std::string MenuKeyText(const MenuItem& item) {
  const auto tab = item.text.find('\x08');
  return tab == std::string::npos ? std::string() : item.text.substr(tab + 1);
}

// A doubled "&" stands for a literal one and is stepped over: in "R&&D &Tools" the pair is skipped
// and the result is "T". The loop stops one short of the end, so a lone "&" in last place counts
// for nothing.
char32_t Mnemonic(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    std::size_t next = i + 1;
    return AnsiUpperChar(DecodeUtf8(text, next));
  }
  return 0;
}

HMENU LoadMenu(HINSTANCE instance, std::string_view name) {
  const MenuResource* resource = FindResource(ResourcesOf(instance).menus, name);
  if (!resource) return nullptr;
  HMENU menu = NewMenu(false);
  AddItems(menu, resource->items);
  return menu;
}

BOOL DestroyMenu(HMENU menu) {
  if (!LiveMenu(menu)) return FALSE;
  FreeMenu(menu);
  return TRUE;
}

// Deletes the menus one by one without following their popups, because each popup made by NewMenu
// has its own entry in the registry. Going down into them as well would delete them twice.
void ForgetMenus() {
  while (!Menus().empty()) {
    HMENU menu = *Menus().begin();
    Menus().erase(menu);
    delete menu;
  }
}

HMENU GetMenu(HWND window) {
  HWND__* w = LiveFor(window, "GetMenu");
  // A child window gets null whatever its menu field holds, and LiveMenu turns a handle to a
  // destroyed menu into null.
  return w && !(w->style & WS_CHILD) ? LiveMenu(w->menu) : nullptr;
}

// The menu is built on the first request and then kept with the window, so changes to its items
// last. With revert set the old one is freed and a fresh one built at once, yet the call returns
// null; a second call without revert fetches the new handle.
HMENU GetSystemMenu(HWND window, BOOL revert) {
  HWND__* w = LiveFor(window, "GetSystemMenu");
  if (!w || !(w->style & WS_SYSMENU)) return nullptr;
  if (revert && w->systemMenu) {
    FreeMenu(w->systemMenu);
    w->systemMenu = nullptr;
  }
  if (!w->systemMenu) {
    const bool sizable = (w->style & WS_THICKFRAME) || (w->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    w->systemMenu = LoadMenu(nullptr, sizable ? "SystemMenu" : "DialogSystemMenu");
    if (w->systemMenu) {
      // LoadMenu makes its top menu a bar, so both marks are set here. The menu loop reads
      // isSystem to send WM_SYSCOMMAND instead of WM_COMMAND.
      w->systemMenu->isPopup = true;
      w->systemMenu->isSystem = true;
    }
  }
  return revert ? nullptr : w->systemMenu;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, std::uintptr_t newItem, std::string_view text) {
  HMENU__* m = LiveMenu(menu);
  if (!m) return FALSE;
  HMENU holder = m;
  // Appending is the default: with three items, position 1 inserts before the second, while 3 or
  // anything larger adds at the end. By command, the new item goes before the one found, in
  // whichever popup holds it, and an unknown command inserts nothing.
  int index = static_cast<int>(m->items.size());
  if (flags & MF_BYPOSITION) {
    if (position < m->items.size()) index = static_cast<int>(position);
  } else {
    MenuItem* before = FindMenuItem(menu, position, MF_BYCOMMAND, &holder);
    if (!before) return FALSE;
    index = IndexIn(holder, before);
  }
  holder->items.insert(holder->items.begin() + index, MakeItem(flags, newItem, text));
  return TRUE;
}

int EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* entry = FindMenuItem(menu, item, flags, nullptr);
  if (!entry) return -1;
  const int previous = static_cast<int>(entry->flags & (MF_GRAYED | MF_DISABLED));
  // Both bits are replaced together, so MF_ENABLED, which is 0, clears them. An item at MF_GRAYED
  // given MF_DISABLED goes from 1 to 2, and the call returns 1.
  entry->flags = (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return previous;
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* entry = FindMenuItem(menu, item, flags, nullptr);
  if (!entry) return -1;
  const int previous = static_cast<int>(entry->flags & MF_CHECKED);
  entry->flags = (entry->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  const MenuItem* entry = FindMenuItem(menu, item, flags, nullptr);
  if (!entry) return static_cast<UINT>(-1);
  // A greyed popup with five items gives 5 << 8 | 0x11 = 0x0511. Flags above the low byte are cut
  // off to make room for the count. Popups are reached by position only, since a command search
  // passes over them.
  if (entry->popup) return (static_cast<UINT>(entry->popup->items.size()) << 8) | (entry->flags & 0xFF);
  return entry->flags;
}

int GetMenuString(HMENU menu, UINT item, std::string& text, int maxCount, UINT flags) {
  const MenuItem* entry = FindMenuItem(menu, item, flags, nullptr);
  // One place of maxCount is held back, as for a terminator: 5 passes a limit of 4. A missing item
  // or a maxCount of 0 or less empties the text.
  text = entry && maxCount > 0 ? Utf8Truncate(entry->text, static_cast<std::size_t>(maxCount - 1))
                               : std::string();
  return static_cast<int>(Utf8Length(text));
}

int GetMenuItemCount(HMENU menu) {
  HMENU__* m = LiveMenu(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  HMENU__* m = LiveMenu(menu);
  // The negative test must come before the cast, which would turn -1 into a huge index. A
  // separator is not refused and returns the id it holds.
  if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size() ||
      m->items[static_cast<std::size_t>(position)].popup)
    return static_cast<UINT>(-1);
  return m->items[static_cast<std::size_t>(position)].id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  HMENU__* m = LiveMenu(menu);
  if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) return nullptr;
  return m->items[static_cast<std::size_t>(position)].popup;
}
