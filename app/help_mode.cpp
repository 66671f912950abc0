#include "app/help_mode.h"

#include "document/cursors.h"
#include "document/view_state.h"
#include "platform/user/user.h"
#include "shell/message_boxes.h"
#include "shell/shell_state.h"

namespace {

constexpr UINT kNoHelp = 109;  // "Zu diesem Punkt ist leider keine Hilfe verfügbar."
constexpr DWORD kClientHelp = 10001;

struct FrameHelp {
  LRESULT hitTest;
  DWORD context;
};

constexpr FrameHelp kFrameHelp[] = {
    {HTCAPTION, 10007},     {HTSYSMENU, 10006},  {HTSIZE, 10005},   {HTMINBUTTON, 10003},
    {HTMAXBUTTON, 10002},   {HTLEFT, 10008},     {HTRIGHT, 10008},  {HTTOP, 10008},
    {HTTOPLEFT, 10008},     {HTTOPRIGHT, 10008}, {HTBOTTOM, 10008}, {HTBOTTOMLEFT, 10008},
    {HTBOTTOMRIGHT, 10008}, {HTBORDER, 10008},
};

}  // namespace

void EnterHelpMode() {
  MainView().helpMode = true;
  SetCursor(Cursors().help);
}

void LeaveHelpMode() {
  MainView().helpMode = false;
  SetCursor(Cursors().arrow);
}

void ShowHelp(HWND window, DWORD context) {
  if (context == 0) {
    ShowMessage(window, kNoHelp);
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
  if (idleKind != MSGF_MENU || GetKeyState(VK_F1) >= 0 || MainView().helpMode) return;
  EnterHelpMode();
  // The menu loop takes the Enter and chooses the item; DoCommand then shows its help.
  PostMessage(window, WM_KEYDOWN, VK_RETURN, 0);
}

BOOL SetHelpCursor() {
  if (!MainView().helpMode) return FALSE;
  SetCursor(Cursors().help);
  return TRUE;
}

BOOL HelpOnClientClick(HWND window) {
  if (!MainView().helpMode) return FALSE;
  LeaveHelpMode();
  ShowHelp(window, kClientHelp);
  return TRUE;
}

BOOL HelpOnFrameClick(HWND window, WPARAM hitTest) {
  // A click on the menu bar opens the menu, whose chosen item then shows its help.
  if (!MainView().helpMode || static_cast<LRESULT>(hitTest) == HTMENU) return FALSE;
  LeaveHelpMode();
  ShowHelp(window, HitTestHelpContext(static_cast<LRESULT>(hitTest)));
  return TRUE;
}
