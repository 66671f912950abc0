// Accelerator tables from the resource script, and translating keys into commands.
#include "platform/user/accelerator.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/kernel/module.h"
#include "platform/user/focus.h"
#include "platform/user/keyboard.h"
#include "platform/user/menu.h"
#include "platform/user/menu_internal.h"
#include "platform/user/message_queue.h"
#include "platform/user/platform_resources.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// One line of a table. key holds a virtual-key code when virtualKey is set and a character code
// otherwise, so the two can only be compared after looking at the flag.
struct Accelerator {
  UINT key = 0;
  bool virtualKey = false;
  bool alt = false;
  bool shift = false;
  bool control = false;
  UINT command = 0;
};

}  // namespace

struct HACCEL__ {
  // The order counts: TranslateAccelerator stops at the first entry that matches.
  std::vector<Accelerator> entries;
};

namespace {

// The map owns the tables and LoadAccelerators gives out raw pointers to them. Since each table is
// held by unique_ptr, a handle stays valid while the map grows; erasing an entry would leave
// callers with a dangling handle.
std::map<std::pair<bool, std::string>, std::unique_ptr<HACCEL__>>& Tables() {
  static std::map<std::pair<bool, std::string>, std::unique_ptr<HACCEL__>> tables;
  return tables;
}

bool Has(const std::vector<std::string>& options, const char* option) {
  for (const std::string& o : options)
    if (o == option) return true;
  return false;
}

bool Matches(const Accelerator& entry, const MSG& message) {
  // Bit 29 of a key message's lParam is the context code, set while Alt is held.
  const bool alt = (message.lParam & (1 << 29)) != 0;
  if (entry.virtualKey) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    if (static_cast<UINT>(message.wParam) != entry.key) return false;
    // The modifiers must match exactly, both ways: an entry for Ctrl+S does not fire on
    // Ctrl+Shift+S. GetKeyState is negative while the key is down.
    return entry.alt == alt && entry.shift == (GetKeyState(VK_SHIFT) < 0) &&
           entry.control == (GetKeyState(VK_CONTROL) < 0);
  }
  // A character accelerator matches the typed character (WM_SYSCHAR with Alt).
  if (message.message != WM_CHAR && message.message != WM_SYSCHAR) return false;
  // Shift and Control are not compared here, because the typed character already reflects them.
  return static_cast<UINT>(message.wParam) == entry.key && entry.alt == alt;
}

}  // namespace

HACCEL LoadAccelerators(HINSTANCE instance, std::string_view name) {
  // Only whether instance is null goes into the key, so all non-null instances share their tables
  // by name.
  const auto key = std::make_pair(instance != nullptr, ResourceKey(name));
  auto& tables = Tables();
  if (const auto found = tables.find(key); found != tables.end()) return found->second.get();
  const auto* resource = FindResource(ResourcesOf(instance).accelerators, name);
  if (!resource) return nullptr;
  auto table = std::make_unique<HACCEL__>();
  for (const AcceleratorResource& entry : *resource) {
    Accelerator accelerator;
    accelerator.virtualKey = Has(entry.options, "VIRTKEY");
    accelerator.key =
        entry.keyName.empty() ? static_cast<UINT>(entry.keyCode) : VirtualKeyFromName(entry.keyName);
    accelerator.alt = Has(entry.options, "ALT");
    accelerator.shift = Has(entry.options, "SHIFT");
    accelerator.control = Has(entry.options, "CONTROL");
    accelerator.command = entry.command;
    // A named key that is not known would never match; the table stays without it.
    if (accelerator.key != 0) table->entries.push_back(accelerator);
  }
  // The pointer is taken before the move, which leaves table empty.
  HACCEL handle = table.get();
  tables.emplace(key, std::move(table));
  return handle;
}

int TranslateAccelerator(HWND window, HACCEL table, const MSG* message) {
  if (!table || !LiveFor(window, "TranslateAccelerator")) return 0;
  for (const Accelerator& entry : table->entries) {
    if (!Matches(entry, *message)) continue;
    // A mouse capture held by a window also keeps the command back.
    HWND__* w = Live(window);
    // The command may be an item of the window's menu: the menu gets its states first, and a
    // greyed item sends nothing. A disabled or minimised window takes no command at all.
    if (!(w->style & WS_DISABLED) && !(w->style & WS_MINIMIZE) && GetCapture() == nullptr) {
      HMENU menu = GetMenu(window);
      const MenuItem* item = menu ? FindMenuItem(menu, entry.command, MF_BYCOMMAND, nullptr) : nullptr;
      if (item) SendMessage(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
      // The item is looked up afresh, since the WM_INITMENU handler may have changed the menu or
      // destroyed the window; the earlier pointer may no longer hold.
      item = menu && Live(window) ? FindMenuItem(menu, entry.command, MF_BYCOMMAND, nullptr) : nullptr;
      if (Live(window) && (!item || !(item->flags & (MF_GRAYED | MF_DISABLED))))
        SendMessage(window, WM_COMMAND, entry.command, MAKELONG(0, 1));
    }
    return 1;
  }
  return 0;
}
