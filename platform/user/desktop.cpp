// The top of the window layer: opening the desktop (the session, the platform's classes, the
// desktop window that paints the background and the titles of minimised windows) and closing it.
#include "platform/user/desktop.h"

#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/gdi/draw_text.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/kernel/clock.h"
#include "platform/user/caret_internal.h"
#include "platform/user/class_registry.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/focus_internal.h"
#include "platform/user/input_queue.h"
#include "platform/user/keyboard_internal.h"
#include "platform/user/menu_internal.h"
#include "platform/user/message_queue_internal.h"
#include "platform/user/mouse_input.h"
#include "platform/user/painting.h"
#include "platform/user/session_internal.h"
#include "platform/user/system_classes.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// The desktop window paints the background and, below each minimised window, its title.
LRESULT DesktopProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Erasing is done here with the system colour, since the desktop class is registered without a
  // background brush of its own.
  if (message == WM_ERASEBKGND) {
    RECT all;
    GetClientRect(window, &all);
    FillSys(reinterpret_cast<HDC>(wParam), all, COLOR_BACKGROUND);
    return 1;
  }
  if (message != WM_PAINT) return DefWindowProc(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (dc) {
    HGDIOBJ font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    for (HWND top : TopLevelWindows()) {
      HWND__* t = Live(top);
      // Other windows show their title in their own caption, and hidden ones get none.
      if (!(t->style & WS_MINIMIZE) || !(t->style & WS_VISIBLE)) continue;
      const bool active = top == GetActiveWindow();
      // The label starts 2 pixels below the icon and may be 20 pixels wider on each side. Its
      // height is zero because DT_CALCRECT only measures and fills it in; long titles wrap.
      RECT label{t->rect.left - 20, t->rect.bottom + 2, t->rect.right + 20, t->rect.bottom + 2};
      DrawText(dc, t->text, &label, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
      const int width = label.right - label.left;
      const int center = (t->rect.left + t->rect.right) / 2;
      // The measured text is centred again under the icon with a pixel to spare on each side. For
      // an icon from 100 to 132 and a text 50 wide, the centre is 116 and the label runs from 90
      // to 142.
      label.left = center - width / 2 - 1;
      label.right = label.left + width + 2;
      if (active) FillSys(dc, label, COLOR_ACTIVECAPTION);
      DrawLabel(dc, t->text, label, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX,
                GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
    }
    // The earlier font goes back in before EndPaint gives up the device context.
    SelectObject(dc, font);
  }
  EndPaint(window, &paint);
  return 0;
}

// Surfaces are compared by address, so only the active window's own surface passes; with no active
// window none does.
bool ForegroundSurface(const Surface& surface) {
  HWND active = GetActiveWindow();
  return active && Live(active)->surface.get() == &surface;
}

}  // namespace

// The order matters: leftover messages and input go first, and the session and picture stand
// before the desktop window is made and invalidated. The desktop window's record is filled in by
// hand, not by CreateWindowEx, so it gets no creation messages.
void OpenDesktop(Presenter& presenter) {
  const DisplayConfig& config = CurrentDisplayConfig();
  ResetQueue();
  DiscardInput();
  StartSession(presenter, config.width, config.height);
  StartDesktopPicture(config.width, config.height);
  RegisterSystemClasses();
  SetPaletteForegroundTest(ForegroundSurface);
  // What was drawn before a wait that handles no messages shows while it lasts.
  SetLongWaitNotice([] { PresentDesktop(false); });
  WNDCLASS desktopClass;
  desktopClass.lpfnWndProc = DesktopProc;
  desktopClass.lpszClassName = "#32769";
  RegisterSystemClass(desktopClass);
  auto record = std::make_unique<HWND__>();
  // The record leaves its unique_ptr here; CloseDesktop later hands it to BuryWindow.
  HWND desktop = record.release();
  desktop->windowClass = FindClassRecord("#32769");
  desktop->procedure = DesktopProc;
  desktop->style = WS_POPUP | WS_VISIBLE;
  desktop->rect = RECT{0, 0, config.width, config.height};
  // The desktop has no frame, so its client area is the whole window.
  desktop->client = desktop->rect;
  desktop->surface = std::make_unique<Surface>(config.width, config.height, DisplayPixelFormat());
  RegisterDesktopWindow(desktop);
  InvalidateRect(desktop, nullptr, TRUE);
}

void CloseDesktop() {
  // Closing a desktop that is not open does nothing.
  if (!DesktopIsOpen()) return;
  // The program's task is over: the windows that are left go without a word to it.
  EndTaskNow();
  while (!TopLevelWindows().empty()) {
    // The first window is looked up anew each round, because destroying one can take the windows
    // it owns with it. If DestroyWindow fails, ForgetWindow takes the window off the list, or the
    // loop would not end.
    HWND top = TopLevelWindows().front();
    if (!DestroyWindow(top)) ForgetWindow(top);
  }
  // The desktop goes last, after the windows that lay on it.
  HWND desktop = GetDesktopWindow();
  ForgetWindow(desktop);
  BuryWindow(desktop);
  FreeBuriedWindows();
  DiscardInput();
  ResetKeyboard();
  ResetMouse();
  ResetCaret();
  ResetInputOwners();
  ResetQueue();
  ForgetWindowClasses();
  ForgetMenus();
  // Both callbacks set by OpenDesktop are withdrawn before the picture and session they rely on
  // stop.
  SetPaletteForegroundTest(nullptr);
  SetLongWaitNotice(nullptr);
  StopDesktopPicture();
  StopSession();
}
