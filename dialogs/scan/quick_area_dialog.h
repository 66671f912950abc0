// The quick-area dialog ("QuickAreaBox"): the quick-scan area from a paper or photo size in
// portrait or landscape (only the sizes that fit the bed are offered), the whole bed, or the
// full-scan area. "Ok" takes the area as the quick-scan area and as the full-scan area, each
// through its rules.
#pragma once

#include "platform/kernel/win_types.h"

// Runs it modally over the scan dialog; 1 for Ok, 0 for Abbruch.
int RunQuickAreaDialog(HWND owner);

BOOL QUICKAREADLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
