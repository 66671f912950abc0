// The basic types, handles and constants of the platform layer. The program is written against
// the 16-bit Windows interface; these are the names it uses, with widths chosen for this platform.
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using SHORT = std::int16_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using BOOL = int;
// Message parameters are pointer-sized, so that a window handle fits into either of them.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Handles are typed opaque pointers; GDI objects share one base so that SelectObject and
// DeleteObject take any of them.
#define QUILLON_HANDLE(name) \
  struct name##__;           \
  using name = name##__*
QUILLON_HANDLE(HWND);
QUILLON_HANDLE(HINSTANCE);
QUILLON_HANDLE(HGLOBAL);
QUILLON_HANDLE(HLOCAL);
QUILLON_HANDLE(HDC);
QUILLON_HANDLE(HMENU);
QUILLON_HANDLE(HACCEL);
QUILLON_HANDLE(HCURSOR);
QUILLON_HANDLE(HICON);
#undef QUILLON_HANDLE

struct HGDIOBJ__ {
  virtual ~HGDIOBJ__() = default;
};
using HGDIOBJ = HGDIOBJ__*;
struct HPALETTE__ : HGDIOBJ__ {};
struct HBITMAP__ : HGDIOBJ__ {};
struct HBRUSH__ : HGDIOBJ__ {};
struct HPEN__ : HGDIOBJ__ {};
struct HFONT__ : HGDIOBJ__ {};
using HPALETTE = HPALETTE__*;
using HBITMAP = HBITMAP__*;
using HBRUSH = HBRUSH__*;
using HPEN = HPEN__*;
using HFONT = HFONT__*;

using HFILE = int;
constexpr HFILE HFILE_ERROR = -1;

struct POINT {
  int x = 0;
  int y = 0;
};

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LONG MAKELONG(WORD low, WORD high) {
  return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
