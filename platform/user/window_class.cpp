/*
 * Keeps the registry of window classes, keyed by upper-cased name, and reads or changes a class
 * through any window of it. Program and system classes both pass through Register and share one
 * set of names, so the first to take a name keeps it. Windows hold a plain pointer to their
 * record, which stays in place until ForgetWindowClasses frees it; after that no window may use
 * its class.
 */
#include "platform/user/window_class.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/kernel/text.h"
#include "platform/user/system_classes.h"
#include "platform/user/window_internal.h"

namespace {

std::map<std::string, std::unique_ptr<WindowClassRecord>>& Classes() {
  static std::map<std::string, std::unique_ptr<WindowClassRecord>> classes;
  return classes;
}

BOOL Register(const WNDCLASS& info, bool system) {
  if (info.lpszClassName.empty() || !info.lpfnWndProc) return FALSE;
  auto& classes = Classes();
  const std::string key = AnsiUpper(info.lpszClassName);
  if (classes.count(key)) return FALSE;
  auto record = std::make_unique<WindowClassRecord>();
  record->info = info;
  // A negative count is taken as 0; cast directly, it would become an enormous size.
  record->classExtra.assign(static_cast<std::size_t>(std::max(info.cbClsExtra, 0)), 0);
  record->system = system;
  classes.emplace(key, std::move(record));
  return TRUE;
}

// The window record holds its class as const; the cast is there for SetClassWord, which writes to
// the shared record.
WindowClassRecord* ClassOf(HWND window) {
  HWND__* w = Live(window);
  return w ? const_cast<WindowClassRecord*>(w->windowClass) : nullptr;
}

}  // namespace

const WindowClassRecord* FindClassRecord(std::string_view name) {
  const auto found = Classes().find(AnsiUpper(name));
  return found == Classes().end() ? nullptr : found->second.get();
}

void RegisterSystemClass(WNDCLASS info) {
  info.style |= CS_GLOBALCLASS;
  Register(info, true);
}

BOOL RegisterClass(const WNDCLASS& windowClass) { return Register(windowClass, false); }

// maxCount leaves room for a terminator, as in GetWindowText: with 5, at most 4 characters are
// kept. A dead window or a maxCount below 1 empties name.
int GetClassName(HWND window, std::string& name, int maxCount) {
  const WindowClassRecord* record = ClassOf(window);
  name = record && maxCount > 0
             ? Utf8Truncate(record->info.lpszClassName, static_cast<std::size_t>(maxCount - 1))
             : "";
  return static_cast<int>(Utf8Length(name));
}

std::uintptr_t GetClassWord(HWND window, int index) {
  const WindowClassRecord* record = ClassOf(window);
  if (!record) return 0;
  switch (index) {
    case GCW_HCURSOR:
      return reinterpret_cast<std::uintptr_t>(record->info.hCursor);
    case GCW_HICON:
      return reinterpret_cast<std::uintptr_t>(record->info.hIcon);
    case GCW_HBRBACKGROUND:
      return reinterpret_cast<std::uintptr_t>(record->info.hbrBackground);
    case GCW_STYLE:
      return record->info.style;
    default:
      return 0;
  }
}

// Changes the record that all windows of the class share, not just this window. The old value is
// read before the switch overwrites it; an unknown index changes nothing and gives 0.
std::uintptr_t SetClassWord(HWND window, int index, std::uintptr_t value) {
  WindowClassRecord* record = ClassOf(window);
  if (!record) return 0;
  const std::uintptr_t previous = GetClassWord(window, index);
  switch (index) {
    case GCW_HCURSOR:
      record->info.hCursor = reinterpret_cast<HCURSOR>(value);
      break;
    case GCW_HICON:
      record->info.hIcon = reinterpret_cast<HICON>(value);
      break;
    case GCW_HBRBACKGROUND:
      record->info.hbrBackground = reinterpret_cast<HBRUSH>(value);
      break;
    case GCW_STYLE:
      record->info.style = static_cast<UINT>(value);
      break;
    default:
      return 0;
  }
  return previous;
}

void ForgetWindowClasses() { Classes().clear(); }
