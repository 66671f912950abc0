// Inside the window layer: the window record behind an HWND, the class record, and the helpers
// the files of the layer share. Not for the program.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"
#include "platform/user/window_class.h"

// State that a window of the platform's own classes (controls, dialogs, menus) keeps beside
// the record; it goes with the window.
struct WindowExtension {
  virtual ~WindowExtension() = default;
};

struct WindowClassRecord {
  WNDCLASS info;
  std::vector<BYTE> classExtra;
  bool system = false;  // the platform's own classes, which no program may register again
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

// The live window behind a handle, or nullptr for a handle that names no window (never made,
// or destroyed).
HWND__* Live(HWND window);
bool IsTopLevel(HWND window);
HWND TopLevelOf(HWND window);
// Every live window, the desktop window included.
const std::vector<HWND>& AllWindows();
// The top-level windows, the top of the Z order first.
std::vector<HWND>& TopLevelWindows();
void RegisterWindow(HWND window);
void ForgetWindow(HWND window);
// Puts a top-level window on top of the Z order, with the windows it owns above it.
void RaiseTopLevel(HWND window);

// Geometry, in screen coordinates.
RECT ScreenWindowRect(HWND window);
RECT ScreenClientRect(HWND window);
// Where a window's upper-left corner lies in its top-level window's surface.
POINT SurfaceOffset(HWND window);
// The part of a window's client area (or whole window) not cut off by its ancestors, in its
// top-level window's surface coordinates.
RECT VisibleSurfaceRect(HWND window, bool whole);
bool IsReallyVisible(HWND window);

// Class records.
const WindowClassRecord* FindClassRecord(std::string_view name);
void RegisterSystemClass(WNDCLASS info);

// Sends a message to a window procedure unless the program's task has ended.
LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Working out the frame and client area, and redrawing the frame.
void RecalcClientArea(HWND window);
void InvalidateNonClient(HWND window);
void PaintNonClient(HWND window);
LRESULT NonClientHitTest(HWND window, POINT screen);
// A top-level window's picture follows its size (what it showed stays where it was).
void ResizeSurface(HWND window);
// The window's picture changed in this screen rectangle; the desktop is composed again there.
void MarkScreenDirty(const RECT& screenRect);
void MarkWindowDirty(HWND window);

// Makes a top-level window the active one; how is WA_ACTIVE or WA_CLICKACTIVE.
void ActivateWindow(HWND window, WPARAM how);
// A window going away no longer holds the focus, the capture or the activation.
void ForgetInputOwners(HWND window);
void ResetInputOwners();
// A caption box (HTSYSMENU, HTREDUCE, HTZOOM) in window coordinates; empty when there is none.
RECT CaptionButtonRect(HWND window, LRESULT which);
// The caret's place on the screen, when it shows.
bool VisibleCaretRect(RECT& screen);
HWND CaretWindow();
void ResetCaret();

// Mouse and keyboard loops of the frame.
// command is SC_MOVE or SC_SIZE with the sizing edge in its low bits (1 left ... 8 bottom right;
// 0 chooses the edge with the arrow keys); start is where the mouse was pressed, or nothing for
// a move or size begun from the system menu.
void MoveOrSizeWindow(HWND window, WPARAM command, const POINT* start);
// Shows a caption button pressed while the mouse stays on it; TRUE when released on it.
bool TrackCaptionButton(HWND window, LRESULT which);
// Whether the Alt key just released was pressed and released without another key between.
bool AltPressedAlone();
