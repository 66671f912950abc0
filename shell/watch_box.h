// The watch box: the small modeless progress window with its "Abbruch" button that every long
// operation shows, and the progress procedure that reports each line into it.
#pragma once

#include "platform/kernel/win_types.h"
#include "resources/shell_ids.h"

// Shows the watch box (with the main window as parent) unless one is shown, clears the cancel
// flag, sets the caption to string captionNumber and disables the owner. Returns whether a watch
// box is shown.
BOOL OpenWatchBox(HWND owner, UINT captionNumber);
void SetWatchCaption(UINT captionNumber);
// The three lines empty, "Bitte warten ...", empty.
void ShowPleaseWait();
void EnableWatchCancel(BOOL enable);
void SetProgressFormat(UINT textNumber, int step);
void ResetProgressFormat();  // back to "Zeile %d von %d" every 10 lines
// The watch box's ProgressProc: shows line + 1 of total at every step; 0 once "Abbruch" was
// pressed (also when no watch box is shown).
int WatchProgress(int line, int total);
// Whether a watch box is shown and its "Abbruch" was pressed.
BOOL WatchCancelled();
void CloseWatchBox(HWND owner);
// The watch box window, or nullptr while none is shown.
HWND WatchBoxWindow();

// The watch box's dialog procedure: a press of "Abbruch" sets the cancel flag; everything else
// is the dialog manager's (Esc does nothing in it).
BOOL WATCHDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
