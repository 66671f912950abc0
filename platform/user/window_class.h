// Window classes: a name, a window procedure, the class style, and what the class gives every
// window of it (icon, cursor, background brush, menu, extra bytes).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;
constexpr UINT CS_GLOBALCLASS = 0x4000;

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  HBRUSH hbrBackground = nullptr;
  std::string lpszMenuName;  // empty: no menu
  std::string lpszClassName;
};

// FALSE when the name is already registered (names compare ignoring case) or the record is
// incomplete.
BOOL RegisterClass(const WNDCLASS& windowClass);
int GetClassName(HWND window, std::string& name, int maxCount);

// Class words. The class's handles are pointer-sized here, so the words hold std::uintptr_t.
constexpr int GCW_HBRBACKGROUND = -10;
constexpr int GCW_HCURSOR = -12;
constexpr int GCW_HICON = -14;
constexpr int GCW_STYLE = -26;
std::uintptr_t GetClassWord(HWND window, int index);
std::uintptr_t SetClassWord(HWND window, int index, std::uintptr_t value);
