/*
 * Turns key presses of the main window into scroll messages, zoom commands and a typed zoom
 * number. Digits gather in the shared view's numberEntry, which the next other key takes and
 * clears; the main window also clears it on messages that are not key messages.
 */
#include "app/main_keys.h"

#include <algorithm>

#include "app/help_mode.h"
#include "document/view_state.h"
#include "document/zoom_scrolling.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"

namespace {

// Beyond the largest zoom a longer number changes nothing, and it must not overflow.
constexpr int kLongestNumber = 1000;

struct ScrollKey {
  UINT key;
  UINT message;
  WPARAM code;
};

// Home and End scroll sideways by a page; they do not jump to the ends of the image.
constexpr ScrollKey kScrollKeys[] = {
    {VK_UP, WM_VSCROLL, SB_LINEUP},     {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
    {VK_PRIOR, WM_VSCROLL, SB_PAGEUP},  {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
    {VK_LEFT, WM_HSCROLL, SB_LINELEFT}, {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT},
    {VK_HOME, WM_HSCROLL, SB_PAGELEFT}, {VK_END, WM_HSCROLL, SB_PAGERIGHT},
};

const ScrollKey* FindScrollKey(UINT key) {
  for (const ScrollKey& entry : kScrollKeys)
    if (entry.key == key) return &entry;
  return nullptr;
}

}  // namespace

void MainKeyDown(HWND window, UINT key) {
  ViewState& view = MainView();
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) {
    // Typing 2 and then 5 gives 2 * 10 + 5 = 25. The cap holds after every digit, so the product
    // never exceeds 10000.
    view.numberEntry = std::min(view.numberEntry * 10 + static_cast<int>(key - VK_NUMPAD0), kLongestNumber);
    return;
  }
  // Taken and cleared before the key is examined: 3 then * passes 3, but 3, Up, * passes 0.
  const int number = view.numberEntry;
  view.numberEntry = 0;
  if (const ScrollKey* scroll = FindScrollKey(key)) {
    PostMessage(window, scroll->message, scroll->code, 0);
    return;
  }
  switch (key) {
    case VK_ESCAPE:
      // In help mode Esc only leaves that mode; the zoom is reset by a further press.
      if (view.helpMode) {
        LeaveHelpMode();
      } else {
        PostMessage(window, WM_COMMAND, kZoomNormalCommand, 0);
      }
      break;
    case VK_MULTIPLY:
      SetZoom(window, ZoomForNumber(number, false, view.zoom));
      break;
    case VK_DIVIDE:
      SetZoom(window, ZoomForNumber(number, true, view.zoom));
      break;
    case VK_ADD:
      // Sent as a command, so that in help mode the key shows the command's topic instead of
      // zooming.
      PostMessage(window, WM_COMMAND, kZoomInCommand, 0);
      break;
    case VK_SUBTRACT:
      PostMessage(window, WM_COMMAND, kZoomOutCommand, 0);
      break;
    default:
      break;
  }
}

BOOL MainKeyUp(HWND window, UINT key) {
  const ScrollKey* scroll = FindScrollKey(key);
  if (!scroll) return FALSE;
  // A held key repeats its key-down message, but its release ends the scroll once.
  SendMessage(window, scroll->message, SB_ENDSCROLL, 0);
  return TRUE;
}
