/*
 * Holds one window handle as shared state; the two functions that act on the dialog test it first
 * and do nothing while it is null.
 */
#include "dialogs/scan/scan_dialog_window.h"

#include "dialogs/scan/scan_dialog_values.h"
#include "platform/user/user.h"
#include "resources/scan_ids.h"

namespace {

HWND g_dialog = nullptr;

}  // namespace

void SetScanDialogWindow(HWND dialog) { g_dialog = dialog; }

HWND ScanDialogWindow() { return g_dialog; }

void ShowScanDialogValues() {
  if (g_dialog) ShowChangedScanValues(g_dialog);
}

void EnableOverviewButton(bool enable) {
  if (g_dialog) EnableWindow(GetDlgItem(g_dialog, kScanOverviewButton), enable);
}
