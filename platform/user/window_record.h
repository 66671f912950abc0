// Inside the window layer: the record behind an HWND, which the files of the layer read and
// write directly. Which windows live, and their links, are the window list's (window_list.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/kernel/win_types.h"
#include "platform/user/class_registry.h"
#include "platform/user/messages.h"

// State that a window of the platform's own classes (controls, dialogs, menus) keeps beside
// the record; it goes with the window.
struct WindowExtension {
  virtual ~WindowExtension() = default;
};

struct ScrollBarState {
  int minimum = 0;
  int maximum = 0;
  int position = 0;
};

struct HWND__ {
  const WindowClassRecord* windowClass = nullptr;
  WNDPROC procedure = nullptr;
  HINSTANCE instance = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;       // child windows
  HWND owner = nullptr;        // top-level windows
  std::vector<HWND> children;  // the top of the Z order first
  int id = 0;                  // child windows
  HMENU menu = nullptr;        // top-level windows
  HMENU systemMenu = nullptr;
  std::string text;
  WORD word = 0;

  RECT rect{};     // the window, in its parent's client coordinates (screen for top-level windows)
  RECT client{};   // the client area, in window coordinates
  RECT restore{};  // the normal place while minimised or maximised
  int menuRows = 0;

  RECT update{};  // the invalid part of the client area (client coordinates)
  bool updateErase = false;
  bool nonClientDirty = false;
  bool redraw = true;          // WM_SETREDRAW
  bool captionActive = false;  // WM_NCACTIVATE

  std::unique_ptr<Surface> surface;  // top-level windows
  std::vector<BYTE> extra;
  ScrollBarState hscroll;
  ScrollBarState vscroll;
  std::unique_ptr<WindowExtension> extension;
  bool destroying = false;
};
