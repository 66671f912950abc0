// The registered window classes, by name.
#include "platform/user/class_registry.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/kernel/text.h"
#include "platform/user/window_class.h"

namespace {

// Each record has its own allocation, so pointers from FindClassRecord survive later
// registrations, until ForgetWindowClasses clears the map.
std::map<std::string, std::unique_ptr<WindowClassRecord>>& Classes() {
  static std::map<std::string, std::unique_ptr<WindowClassRecord>> classes;
  return classes;
}

BOOL Register(const WNDCLASS& info, bool system) {
  if (info.lpszClassName.empty() || !info.lpfnWndProc) return FALSE;
  auto& classes = Classes();
  const std::string key = AnsiUpper(info.lpszClassName);
  // The first registration of a name stands: "Edit" is refused once "EDIT" exists, whoever
  // registered it.
  if (classes.count(key)) return FALSE;
  auto record = std::make_unique<WindowClassRecord>();
  record->info = info;
  // A negative size counts as zero; the extra bytes start as zeros.
  record->classExtra.assign(static_cast<std::size_t>(std::max(info.cbClsExtra, 0)), 0);
  record->system = system;
  classes.emplace(key, std::move(record));
  return TRUE;
}

}  // namespace

const WindowClassRecord* FindClassRecord(std::string_view name) {
  const auto found = Classes().find(AnsiUpper(name));
  return found == Classes().end() ? nullptr : found->second.get();
}

void RegisterSystemClass(WNDCLASS info) {
  // info is a copy, so the caller's structure keeps its style.
  info.style |= CS_GLOBALCLASS;
  Register(info, true);
}

BOOL RegisterClass(const WNDCLASS& windowClass) { return Register(windowClass, false); }

void ForgetWindowClasses() { Classes().clear(); }
