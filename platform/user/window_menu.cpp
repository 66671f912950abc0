// A window's menu bar as a whole: laying it out again after its items changed.
// The bar may then take more or fewer lines, which moves the client area.
#include "platform/user/menu.h"
#include "platform/user/menu_internal.h"
#include "platform/user/nonclient.h"
#include "platform/user/painting_internal.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

void DrawMenuBar(HWND window) {
  HWND__* w = LiveFor(window, "DrawMenuBar");
  if (!w) return;
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateNonClient(window);
  PaintNonClient(window);
}
