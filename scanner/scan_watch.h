// How the scan operations talk to the user: the window that owns their messages, the watch box's
// text line, and the progress of a scan.
#pragma once

#include "base/progress.h"
#include "platform/kernel/win_types.h"

// The owner of the scan operations' messages and watch box (the scan dialog while it is open).
void SetScanOwner(HWND owner);
HWND ScanOwner();

// Shows string textNumber as the watch box's middle line, the other two empty.
void ShowWatchText(UINT textNumber);

// Where a scan's progress goes: WatchProgress, unless a caller without a watch box (the
// command-line tool) puts a procedure of its own.
void SetScanProgressDisplay(ProgressProc display);
// The progress of a scan after each line: shows line + 1 of the requested height; 0 once the user
// has cancelled.
int ScanProgress(int line);
