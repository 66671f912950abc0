// What the standard controls share: telling the parent, the DC they draw with, and their group.
#include "platform/user/control_support.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

// Sends a control's notifications to its parent, sets the font and colours of a DC before a
// control draws, and finds a control's group by walking its parent's children in window order.
void NotifyParent(HWND control, WORD code) {
  SendMessage(GetParent(control), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
              MAKELONG(WindowWord(control), code));
}

void PrepareControlDC(HDC dc) {
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
}

std::vector<HWND> GroupOf(HWND control) {
  HWND parent = GetParent(control);
  std::vector<HWND> siblings;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    siblings.push_back(child);
  const auto at = std::find(siblings.begin(), siblings.end(), control);
  // A control not found among its parent's children is returned as a group of one, so the result
  // is never empty.
  if (at == siblings.end()) return {control};
  // Without WS_GROUP at or before the control, the group starts at the first child. With the style
  // on children 0 and 3 of five, child 2 yields 0 to 2.
  auto first = at;
  while (first != siblings.begin() && !(WindowStyle(*first) & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != siblings.end() && !(WindowStyle(*last) & WS_GROUP)) ++last;
  return std::vector<HWND>(first, last);
}
