// Help mode: after "Hilfe über..." (Alt+F1), or F1 on a highlighted menu item, the next command
// or click on the main window shows the help topic of what was chosen instead of acting.
#pragma once

#include "platform/kernel/win_types.h"

void EnterHelpMode();
// Back to the window class's cursor.
void LeaveHelpMode();
// The topic of a context number from the program's help file; the message kNoHelpText for 0.
void ShowHelp(HWND window, DWORD context);
// The context of a part of the window frame (a WM_NCHITTEST code), 0 for the parts without one.
DWORD HitTestHelpContext(LRESULT hitTest);

// WM_ENTERIDLE: with F1 down while a menu waits, the highlighted item is chosen in help mode.
void HelpOnMenuItem(HWND window, WPARAM idleKind);
// In help mode, WM_SETCURSOR, WM_LBUTTONDOWN and WM_NCLBUTTONDOWN (hit-test code) of the main
// window; each returns whether help mode took the message.
BOOL SetHelpCursor();
BOOL HelpOnClientClick(HWND window);
BOOL HelpOnFrameClick(HWND window, WPARAM hitTest);
