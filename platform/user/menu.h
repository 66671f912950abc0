// Menus: menu bars, popup menus and the system menu; loading them from the resource script,
// changing their items, and the menu bar of a window. Item texts may hold "&" before the
// mnemonic and 0x08 before a key text that is shown right-aligned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_HELP = 0x4000;

HMENU LoadMenu(HINSTANCE instance, std::string_view name);
BOOL DestroyMenu(HMENU menu);

HMENU GetMenu(HWND window);
// Lays out and repaints the menu bar after its items changed.
void DrawMenuBar(HWND window);
// The window's system menu; revert TRUE puts back the standard one.
HMENU GetSystemMenu(HWND window, BOOL revert);

// newItem is the command id, or for MF_POPUP the popup's HMENU.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, std::uintptr_t newItem, std::string_view text);
// Both return the item's previous state, or -1 when there is no such item.
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The item's MF_ flags (a popup's item count in the high byte); -1 when there is none.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, std::string& text, int maxCount, UINT flags);
int GetMenuItemCount(HMENU menu);
// -1 for a popup item or a position beyond the end.
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
