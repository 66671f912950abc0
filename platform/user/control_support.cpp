// What the standard controls share: telling the parent, and the DC they draw with.
#include "platform/gdi/dc.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/user/control_internal.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

void NotifyParent(HWND control, WORD code) {
  SendMessage(GetParent(control), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
              MAKELONG(WindowWord(control), code));
}

void PrepareControlDC(HDC dc) {
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
}
