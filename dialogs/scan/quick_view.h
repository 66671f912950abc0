// The quick view ("QuickViewBox"): a modeless window, owned by the main window, that shows the
// quick-scan image at one screen pixel per image pixel with the full-scan area marked on it. The
// mark is moved and resized with the mouse; every change goes straight into the full-scan area
// of the scan settings (through the scan dialog's field rules) and the open scan dialog shows it.
// Keys typed in it go to the main window.
#pragma once

#include "platform/kernel/win_types.h"

// Opens it without taking the activation, when a quick-scan image exists and it is not open.
void OpenQuickView();
void CloseQuickView();
bool QuickViewOpen();
// The scan dialog's "Übersicht" is enabled while a quick-scan image exists and the quick view is
// closed.
void UpdateOverviewButton();

BOOL QUICKVIEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
