// The table of the platform's own window classes with their procedures. The dialog class and the
// menu window class get small procedures of their own here, over the dialog manager and the menu
// windows, which lie below the default window procedure they fall back on.
#include "platform/user/system_classes.h"

#include "platform/gdi/sys_colors.h"
#include "platform/user/button.h"
#include "platform/user/class_registry.h"
#include "platform/user/combobox.h"
#include "platform/user/controls.h"
#include "platform/user/cursor.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/dialog.h"
#include "platform/user/drawing.h"
#include "platform/user/edit.h"
#include "platform/user/help_view.h"
#include "platform/user/listbox.h"
#include "platform/user/menu_window.h"
#include "platform/user/scrollbar.h"
#include "platform/user/static.h"
#include "platform/user/window_class.h"
#include "platform/user/winhelp_internal.h"

namespace {

struct SystemClass {
  const char* name;
  WNDPROC procedure;
  UINT style;
  std::string_view cursor;
  int background;  // a system colour, or -1 for none (the window paints all of itself)
  int extraBytes;
};

LRESULT DialogClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefDlgProc(window, message, wParam, lParam);
}

// Menu windows never take the activation from the window whose menu they show.
LRESULT MenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_PAINT:
      PaintMenuWindow(window);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

void RegisterSystemClasses() {
  const SystemClass classes[] = {
      {kButtonClass, ButtonProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW, -1, 0},
      {kStaticClass, StaticProc, CS_PARENTDC, IDC_ARROW, -1, 0},
      {kEditClass, EditProc, CS_DBLCLKS | CS_PARENTDC, IDC_IBEAM, COLOR_WINDOW, 0},
      {kListBoxClass, ListBoxProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW, COLOR_WINDOW, 0},
      {kComboBoxClass, ComboBoxProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW, -1, 0},
      {kComboListClass, ListBoxProc, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW, COLOR_WINDOW, 0},
      {kScrollBarClass, ScrollBarProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW, -1, 0},
      {kDialogClass, DialogClassProc, CS_DBLCLKS | CS_SAVEBITS, IDC_ARROW, COLOR_WINDOW, DLGWINDOWEXTRA},
      {kMenuWindowClass, MenuWindowProc, CS_SAVEBITS, IDC_ARROW, COLOR_MENU, 0},
      {kHelpWindowClass, HelpWindowProc, CS_HREDRAW | CS_VREDRAW, IDC_ARROW, COLOR_BTNFACE, 0},
      {kHelpViewClass, HelpViewProc, CS_DBLCLKS, IDC_ARROW, -1, 0},
  };
  for (const SystemClass& c : classes) {
    WNDCLASS info;
    info.style = c.style;
    info.lpfnWndProc = c.procedure;
    info.hCursor = LoadCursor(nullptr, c.cursor);
    info.hbrBackground = c.background >= 0 ? SysColorBrush(c.background) : nullptr;
    info.cbWndExtra = c.extraBytes;
    info.lpszClassName = c.name;
    RegisterSystemClass(info);
  }
}
