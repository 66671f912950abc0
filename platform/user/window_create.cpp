// Making and destroying windows.
#include <algorithm>
#include <memory>

#include "platform/user/class_registry.h"
#include "platform/user/focus_internal.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"
#include "platform/user/message_queue_internal.h"
#include "platform/user/nonclient.h"
#include "platform/user/painting_internal.h"
#include "platform/user/session.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"
#include "platform/user/window_placement.h"

namespace {

// Carries a window from its record to its burial. Creation fills and registers the record, then
// sends the creation messages, the first size and position, and the show commands. Those messages
// run program code that may destroy the window, so Live is asked again along the way. Destruction
// takes owned windows first, hides the window, then walks its children. g_cascade counts the
// windows whose position was left to the system.
int g_cascade = 0;

// The system's place for a window that leaves it to the system: down the screen in steps, three
// quarters of the screen in size.
RECT DefaultPlacement(int x, int y, int cx, int cy) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  if (x == CW_USEDEFAULT) {
    // A default x replaces y as well. With a caption of 20 and a frame of 4 the step is 24, so
    // windows land at 0, 24 and so on to 168, and the ninth starts at 0 again.
    x = y = (g_cascade % 8) * step;
    ++g_cascade;
  }
  if (cx == CW_USEDEFAULT) {
    // A default width replaces the height too. On a 640 by 480 screen this gives 480 by 360 at the
    // origin, but 472 by 312 at 168, where the screen's edge cuts it short.
    cx = std::min(width * 3 / 4, width - x);
    cy = std::min(height * 3 / 4, height - y);
  }
  return RECT{x, y, x + cx, y + cy};
}

bool IsOverlapped(DWORD style) { return !(style & (WS_POPUP | WS_CHILD)); }

void DestroyTree(HWND window);

}  // namespace

HWND CreateWindow(std::string_view className, std::string_view windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

HWND CreateWindowEx(DWORD exStyle, std::string_view className, std::string_view windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param) {
  if (!DesktopIsOpen() || TaskEnded()) return nullptr;
  const WindowClassRecord* windowClass = FindClassRecord(className);
  if (!windowClass) return nullptr;
  const bool child = (style & WS_CHILD) != 0;
  // A child cannot exist without a live parent; other windows may have no owner.
  if (child && !Live(parent)) return nullptr;

  const bool defaultSize = IsOverlapped(style) && width == CW_USEDEFAULT;
  RECT place = IsOverlapped(style)
                   ? DefaultPlacement(x, y, width, height)
                   : RECT{x == CW_USEDEFAULT ? 0 : x, y == CW_USEDEFAULT ? 0 : y,
                          (x == CW_USEDEFAULT ? 0 : x) + (width == CW_USEDEFAULT ? 0 : width),
                          (y == CW_USEDEFAULT ? 0 : y) + (height == CW_USEDEFAULT ? 0 : height)};

  auto record = std::make_unique<HWND__>();
  // The record leaves the unique_ptr here, so a failure further down has to go through
  // DestroyWindow.
  HWND window = record.release();
  window->windowClass = windowClass;
  window->procedure = windowClass->info.lpfnWndProc;
  window->instance = instance;
  // The window starts hidden and neither minimised nor maximised. ShowWindow applies these bits at
  // the end from the caller's style, which CREATESTRUCT also carries whole.
  window->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  window->exStyle = exStyle;
  window->text = std::string(windowName);
  window->extra.assign(static_cast<std::size_t>(std::max(windowClass->info.cbWndExtra, 0)), 0);
  if (child) {
    window->parent = parent;
    // For a child the menu argument carries the control's number, not a menu.
    window->id = static_cast<int>(reinterpret_cast<std::uintptr_t>(menu));
  } else {
    // The owner is a top-level window even when a control is passed: a popup given a button
    // belongs to the button's top-level window.
    window->owner = parent ? TopLevelOf(parent) : nullptr;
    window->menu = menu;
    if (!menu && !windowClass->info.lpszMenuName.empty())
      window->menu = LoadMenu(windowClass->info.hInstance, windowClass->info.lpszMenuName);
  }
  window->rect = place;
  RegisterWindow(window);
  RecalcClientArea(window);
  if (!child) ResizeSurface(window);

  // A copy, so that lpszName stays valid if a handler changes the window's text during creation.
  const std::string name = window->text;
  CREATESTRUCT create;
  create.lpCreateParams = param;
  create.hInstance = instance;
  create.hMenu = child ? menu : window->menu;
  create.hwndParent = parent;
  create.x = place.left;
  create.y = place.top;
  create.cx = place.right - place.left;
  create.cy = place.bottom - place.top;
  create.style = style;
  create.lpszName = name.c_str();
  create.lpszClass = windowClass->info.lpszClassName.c_str();
  create.dwExStyle = exStyle;
  if (!SendMessage(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) || !Live(window)) {
    DestroyWindow(window);
    return nullptr;
  }
  // A WM_NCCREATE handler may have changed the frame, so the client area is worked out again
  // before WM_CREATE.
  RecalcClientArea(window);
  // Here -1 refuses and 0 accepts, the reverse of WM_NCCREATE, where 0 refuses.
  if (SendMessage(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1 || !Live(window)) {
    DestroyWindow(window);
    return nullptr;
  }
  if (defaultSize) {
    // A size the system chose stays inside the limits the window asks for, once it has made
    // itself (a window may measure its text first).
    const MINMAXINFO limits = QueryMinMaxInfo(window);
    // If 480 was chosen and the window allows at most 300, it becomes 300 wide; the top left
    // corner stays.
    const int cx = std::clamp(place.right - place.left, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
    const int cy = std::clamp(place.bottom - place.top, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
    window->rect.right = window->rect.left + cx;
    window->rect.bottom = window->rect.top + cy;
    RecalcClientArea(window);
  }
  SendClientSize(window, SIZE_RESTORED);
  SendClientPosition(window);
  if (style & WS_MINIMIZE) ShowWindow(window, SW_SHOWMINNOACTIVE);
  if (style & WS_MAXIMIZE) ShowWindow(window, SW_SHOWMAXIMIZED);
  // A child is shown without being activated.
  if (style & WS_VISIBLE) ShowWindow(window, child ? SW_SHOWNA : SW_SHOW);
  return Live(window) ? window : nullptr;
}

namespace {

// For a parent P with children A and B, B at the back of the list, the order is WM_DESTROY to P,
// both messages to B, both to A, then WM_NCDESTROY to P. A parent can therefore still reach its
// children in WM_DESTROY, but no longer in WM_NCDESTROY.
void DestroyTree(HWND window) {
  HWND__* w = Live(window);
  if (!w) return;
  w->destroying = true;
  SendMessage(window, WM_DESTROY, 0, 0);
  // Children go after their parent has heard of its end, last made first.
  while (Live(window) && !w->children.empty()) {
    HWND child = w->children.back();
    DestroyTree(child);
    if (Live(child)) ForgetWindow(child);
  }
  if (!Live(window)) return;
  SendMessage(window, WM_NCDESTROY, 0, 0);
  // A top-level window's menu dies with it, so a menu still needed elsewhere must be detached
  // first.
  if (w->menu && !(w->style & WS_CHILD)) DestroyMenu(w->menu);
  if (w->systemMenu) DestroyMenu(w->systemMenu);
  ForgetInputOwners(window);
  ForgetWindow(window);
  BuryWindow(window);
}

}  // namespace

BOOL DestroyWindow(HWND window) {
  HWND__* w = LiveFor(window, "DestroyWindow");
  // While the flag is set, a handler that calls DestroyWindow on the same window gets FALSE and no
  // second teardown starts.
  if (!w || w->destroying || window == GetDesktopWindow()) return FALSE;
  w->destroying = true;
  // Windows owned by this one go first.
  if (!(w->style & WS_CHILD)) {
    // Gathered before any is destroyed, because each destruction runs handlers that can change the
    // windows' ownership.
    std::vector<HWND> owned;
    for (HWND other : TopLevelWindows())
      if (Live(other)->owner == window) owned.push_back(other);
    for (HWND other : owned) DestroyWindow(other);
  }
  if (w->style & WS_VISIBLE)
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  w->destroying = false;
  DestroyTree(window);
  return TRUE;
}
