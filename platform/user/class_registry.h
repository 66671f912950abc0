// Inside the window layer: the class records behind the class names (class_registry.cpp).
#pragma once

#include <string_view>
#include <vector>

#include "platform/kernel/win_types.h"
#include "platform/user/window_class.h"

struct WindowClassRecord {
  WNDCLASS info;
  std::vector<BYTE> classExtra;
  bool system = false;  // the platform's own classes, which no program may register again
};

// nullptr for a name that is not registered (names compare ignoring case).
const WindowClassRecord* FindClassRecord(std::string_view name);
void RegisterSystemClass(WNDCLASS info);
// Forgets every class (the program's too) when a session ends.
void ForgetWindowClasses();
