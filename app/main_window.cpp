#include "app/main_window.h"

#include "app/about_box.h"
#include "app/core/shell_state.h"
#include "app/settings_owners.h"
#include "platform/gdi/stock_objects.h"
#include "platform/user/user.h"

namespace {

constexpr UINT kQuit = 1900;
constexpr UINT kAbout = 6009;

void Quit(HWND window) { PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

void About(HWND window) {
  DialogBox(Shell().instance, "AboutBox", window, MakeProcInstance(ABOUTDLGPROC, Shell().instance));
}

struct Command {
  UINT id;
  void (*run)(HWND window);
};

// The commands of the menu and the keys, by id.
constexpr Command kCommands[] = {
    {kQuit, Quit},
    {kAbout, About},
};

}  // namespace

BOOL DoCommand(HWND window, UINT command) {
  for (const Command& entry : kCommands)
    if (entry.id == command) {
      entry.run(window);
      return TRUE;
    }
  return FALSE;
}

LRESULT MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (DoCommand(window, static_cast<UINT>(wParam))) return 0;
      break;
    case WM_ENDSESSION:
      if (wParam) SaveSettings();
      return 0;
    case WM_DESTROY:
      WinHelp(window, Shell().helpFile, HELP_QUIT, 0);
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
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszMenuName = "TrevantMenu";
  windowClass.lpszClassName = "TrevantWndClass";
  return RegisterClass(windowClass);
}
