/*
 * Runs a modeless progress box whose cancel button is polled. A press only sets a flag in the
 * shared watch state; the running operation learns of it when WatchProgress returns 0 or by asking
 * WatchCancelled. OpenWatchBox disables the owner and CloseWatchBox enables it again, so the two
 * belong together with the same owner.
 */
#include "shell/watch_box.h"

#include <string>

#include "platform/kernel/format_text.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_items.h"
#include "platform/user/focus.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "resources/program_text.h"
#include "shell/shell_state.h"

namespace {

constexpr int kDefaultStep = 10;

struct WatchState {
  bool cancelled = false;
  UINT textNumber = kLineOfText;
  int step = kDefaultStep;
};

WatchState& Watch() {
  static WatchState state;
  return state;
}

}  // namespace

// IsWindow catches a handle that stayed in the shell state after its window was destroyed.
HWND WatchBoxWindow() { return IsWindow(Shell().watchBox) ? Shell().watchBox : nullptr; }

BOOL WATCHDLGPROC(HWND /*dialog*/, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && wParam == static_cast<WPARAM>(kWatchCancel)) {
    Watch().cancelled = true;
    return TRUE;
  }
  return FALSE;
}

BOOL OpenWatchBox(HWND owner, UINT captionNumber) {
  if (WatchBoxWindow()) return TRUE;
  Watch().cancelled = false;
  HWND box = CreateDialog(Shell().instance, "WatchBox", Shell().mainWindow,
                          MakeProcInstance(WATCHDLGPROC, Shell().instance));
  Shell().watchBox = box;
  if (!box) return FALSE;
  SetWindowText(box, ProgramText(captionNumber, 80));
  // Disabled only once the box exists, so a failed creation leaves the owner usable.
  EnableWindow(owner, FALSE);
  return TRUE;
}

void SetWatchCaption(UINT captionNumber) {
  if (HWND box = WatchBoxWindow()) SetWindowText(box, ProgramText(captionNumber, 80));
}

void ShowPleaseWait() {
  HWND box = WatchBoxWindow();
  if (!box) return;
  SetDlgItemText(box, kWatchLine1, "");
  SetDlgItemText(box, kWatchLine2, ProgramText(kPleaseWaitText, 127));
  SetDlgItemText(box, kWatchLine3, "");
}

void EnableWatchCancel(BOOL enable) {
  if (HWND box = WatchBoxWindow()) EnableWindow(GetDlgItem(box, kWatchCancel), enable);
}

void SetProgressFormat(UINT textNumber, int step) {
  Watch().textNumber = textNumber;
  // A step below 1 would never show progress; every line shows then.
  Watch().step = step > 0 ? step : 1;
}

void ResetProgressFormat() { SetProgressFormat(kLineOfText, kDefaultStep); }

int WatchProgress(int line, int total) {
  WatchState& watch = Watch();
  HWND box = WatchBoxWindow();
  // line counts from 0. With a step of 10 and a total of 25, the box changes at 10, 20 and 25; the
  // last line is shown so that the display ends at 100 percent.
  const int shown = line + 1;
  if (box && (shown % watch.step == 0 || shown == total)) {
    SetDlgItemText(box, kWatchLine1, FormatText(ProgramText(watch.textNumber, 127), shown, total));
    // A total of 0 has no share to show.
    const LONG percent = total > 0 ? static_cast<LONG>(static_cast<long long>(shown) * 100 / total) : 0;
    SetDlgItemText(box, kWatchLine2, FormatText(ProgramText(kPercentText, 127), percent));
  }
  // Reported on each call, also for lines that are not shown, so a cancel need not wait for the
  // next step.
  return watch.cancelled ? 0 : 1;
}

BOOL WatchCancelled() { return WatchBoxWindow() && Watch().cancelled ? TRUE : FALSE; }

void CloseWatchBox(HWND owner) {
  HWND box = WatchBoxWindow();
  Shell().watchBox = nullptr;
  if (!box) return;
  // Enabled before the box goes: Windows cannot activate a disabled window and might bring another
  // program to the front.
  EnableWindow(owner, TRUE);
  DestroyWindow(box);
  if (!GetFocus()) SetFocus(owner);
}
