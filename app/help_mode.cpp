/*
 * Answers the next choice on the main window with a help topic instead of its action. The state is
 * one flag in the shared view: entering sets it, and a command, a click or Esc clears it. The main
 * window offers its cursor, click and menu idle messages here first and handles them normally when
 * the answer is FALSE.
 */
#include "app/help_mode.h"

#include "document/cursors.h"
#include "document/view_state.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "shell/message_boxes.h"
#include "shell/shell_state.h"

namespace {

struct FrameHelp {
  LRESULT hitTest;
  DWORD context;
};

// Frame parts not listed, such as scroll bars, get context 0 and so the message that there is no
// help.
constexpr FrameHelp kFrameHelp[] = {
    {HTCAPTION, kCaptionHelpContext},
    {HTSYSMENU, kSystemMenuHelpContext},
    {HTSIZE, kSizeBoxHelpContext},
    {HTMINBUTTON, kMinimiseButtonHelpContext},
    {HTMAXBUTTON, kMaximiseButtonHelpContext},
    {HTLEFT, kBorderHelpContext},
    {HTRIGHT, kBorderHelpContext},
    {HTTOP, kBorderHelpContext},
    {HTTOPLEFT, kBorderHelpContext},
    {HTTOPRIGHT, kBorderHelpContext},
    {HTBOTTOM, kBorderHelpContext},
    {HTBOTTOMLEFT, kBorderHelpContext},
    {HTBOTTOMRIGHT, kBorderHelpContext},
    {HTBORDER, kBorderHelpContext},
};

}  // namespace

void EnterHelpMode() {
  MainView().helpMode = true;
  // Changes the cursor at once; SetHelpCursor keeps it while the mouse moves.
  SetCursor(Cursors().help);
}

void LeaveHelpMode() {
  MainView().helpMode = false;
  SetCursor(Cursors().arrow);
}

void ShowHelp(HWND window, DWORD context) {
  if (context == 0) {
    ShowMessage(window, kNoHelpText);
  } else {
    WinHelp(window, Shell().helpFile, HELP_CONTEXT, context);
  }
}

DWORD HitTestHelpContext(LRESULT hitTest) {
  for (const FrameHelp& entry : kFrameHelp)
    if (entry.hitTest == hitTest) return entry.context;
  return 0;
}

void HelpOnMenuItem(HWND window, WPARAM idleKind) {
  // GetKeyState is negative while the key is down. WM_ENTERIDLE can repeat during one press, and
  // the helpMode test keeps a second Enter from being posted.
  if (idleKind != MSGF_MENU || GetKeyState(VK_F1) >= 0 || MainView().helpMode) return;
  EnterHelpMode();
  // The menu loop takes the Enter and chooses the item; DoCommand then shows its help.
  PostMessage(window, WM_KEYDOWN, VK_RETURN, 0);
}

BOOL SetHelpCursor() {
  if (!MainView().helpMode) return FALSE;
  SetCursor(Cursors().help);
  // TRUE keeps DefWindowProc from putting the class's cursor back.
  return TRUE;
}

BOOL HelpOnClientClick(HWND window) {
  if (!MainView().helpMode) return FALSE;
  LeaveHelpMode();
  ShowHelp(window, kClientAreaHelpContext);
  return TRUE;
}

BOOL HelpOnFrameClick(HWND window, WPARAM hitTest) {
  // A click on the menu bar opens the menu, whose chosen item then shows its help.
  if (!MainView().helpMode || static_cast<LRESULT>(hitTest) == HTMENU) return FALSE;
  // The click is used up: a click on the caption shows its topic and does not start moving the
  // window.
  LeaveHelpMode();
  ShowHelp(window, HitTestHelpContext(static_cast<LRESULT>(hitTest)));
  return TRUE;
}
