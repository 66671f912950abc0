/*
 * Keeps the owner window and the progress procedure that the scan operations share, and writes
 * their status text into the watch box. Without a box the text is dropped.
 */
#include "scanner/scan_watch.h"

#include <string>

#include "platform/user/dialog_items.h"
#include "resources/program_text.h"
#include "scanner/scanner_state.h"
#include "shell/watch_box.h"

namespace {

constexpr int kWatchTextLength = 80;

HWND g_owner = nullptr;
ProgressProc g_display = WatchProgress;

}  // namespace

void SetScanOwner(HWND owner) { g_owner = owner; }
HWND ScanOwner() { return g_owner; }

void ShowWatchText(UINT textNumber) {
  const HWND box = WatchBoxWindow();
  if (!box) return;
  SetDlgItemText(box, kWatchLine1, "");
  SetDlgItemText(box, kWatchLine2, ProgramText(textNumber, kWatchTextLength));
  SetDlgItemText(box, kWatchLine3, "");
}

// Null brings back WatchProgress, so g_display can be called without a test.
void SetScanProgressDisplay(ProgressProc display) { g_display = display ? display : WatchProgress; }

int ScanProgress(int line) { return g_display(line, RequestedSetup().height); }
