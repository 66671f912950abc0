#include "app/main_window.h"

#include "app/commands.h"
#include "app/help_mode.h"
#include "app/main_keys.h"
#include "app/main_painting.h"
#include "app/menu_state.h"
#include "app/settings_owners.h"
#include "display/palette_messages.h"
#include "document/document_files.h"
#include "document/view_state.h"
#include "document/zoom_scrolling.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/stock_objects.h"
#include "platform/user/user.h"
#include "print/printer_access.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "shell/watch_box.h"

namespace {

// The context code of a key message: Alt is held.
bool AltHeld(LPARAM lParam) { return (static_cast<std::uintptr_t>(lParam) & (1u << 29)) != 0; }

BOOL RealizeDocumentPalette(HWND window) {
  return RealizePDFPalette(window, Document().image, ProgramShellSettings().UpdatePalette);
}

}  // namespace

LRESULT MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A number typed on the keypad is a zoom only when nothing else came between its keys.
  if (message < WM_KEYFIRST || message > WM_KEYLAST) MainView().numberEntry = 0;
  switch (message) {
    case WM_COMMAND:
      if (DoCommand(window, static_cast<UINT>(wParam))) return 0;
      break;
    case WM_INITMENU:
      UpdateMenuState(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_ENTERIDLE:
      HelpOnMenuItem(window, wParam);
      return 0;
    case WM_SETCURSOR:
      if (SetHelpCursor()) return TRUE;
      break;
    case WM_LBUTTONDOWN:
      if (HelpOnClientClick(window)) return 0;
      break;
    case WM_NCLBUTTONDOWN:
      if (HelpOnFrameClick(window, wParam)) return 0;
      break;
    case WM_SYSKEYDOWN:
      if (AltHeld(lParam)) break;
      [[fallthrough]];
    case WM_KEYDOWN:
      MainKeyDown(window, static_cast<UINT>(wParam));
      return 0;
    case WM_SYSKEYUP:
      if (!AltHeld(lParam) && MainKeyUp(window, static_cast<UINT>(wParam))) return 0;
      break;
    case WM_KEYUP:
      MainKeyUp(window, static_cast<UINT>(wParam));
      return 0;
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
      if (AltHeld(lParam)) break;
      return 0;
    case WM_CHAR:
    case WM_DEADCHAR:
      return 0;
    case WM_HSCROLL:
      ScrollDocument(window, SB_HORZ, wParam, lParam);
      return 0;
    case WM_VSCROLL:
      ScrollDocument(window, SB_VERT, wParam, lParam);
      return 0;
    case WM_CREATE:
    case WM_WININICHANGE:
    case WM_DEVMODECHANGE:
      // The print items follow the default printer: what it can do is asked of it again.
      if (HDC printer = GetPrinterDC()) DeleteDC(printer);
      break;
    case WM_SIZE:
      UpdateScrollBars(window);
      return 0;
    case WM_PAINT:
      PaintDocument(window);
      return 0;
    case WM_QUERYNEWPALETTE:
      return RealizeDocumentPalette(window);
    case WM_ACTIVATE:
      if (LOWORD(static_cast<std::uintptr_t>(wParam)) != WA_INACTIVE) RealizeDocumentPalette(window);
      break;
    case WM_PALETTECHANGED:
      PDFPaletteChanged(window, reinterpret_cast<HWND>(wParam), Document().image,
                        ProgramShellSettings().UpdatePalette, ProgramShellSettings().UpdateColors);
      return 0;
    case WM_CLOSE:
      // Disabled, the window has a modal dialog or a long operation running on it; its keys typed
      // in the overview or the quick view (Alt+F4) must not end the program under them.
      if (!IsWindowEnabled(window)) return 0;
      if (ConfirmSave(window)) DestroyWindow(window);
      return 0;
    case WM_QUERYENDSESSION:
      // A long operation on the document or a modal dialog is running below this message (the
      // operation looks at the queue between lines): the session may end once it is over or
      // cancelled, not under its feet.
      if (WatchBoxWindow() || !IsWindowEnabled(window)) return FALSE;
      return ConfirmSave(window);
    case WM_ENDSESSION:
      // A session that goes on after all (another window refused) keeps the document.
      if (wParam) {
        CloseDocument(FALSE);
        SaveSettings();
      }
      return 0;
    case WM_DESTROY:
      WinHelp(window, Shell().helpFile, HELP_QUIT, 0);
      CloseDocument(FALSE);
      SaveSettings();
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

BOOL RegisterMainClass(HINSTANCE instance) {
  WNDCLASS windowClass;
  windowClass.style = 0;
  windowClass.lpfnWndProc = MAINWNDPROC;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIcon(instance, "TrevantIcon");
  // The arrow that DefWindowProc sets over the client area outside help mode.
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszMenuName = "TrevantMenu";
  windowClass.lpszClassName = "TrevantWndClass";
  return RegisterClass(windowClass);
}
