/*
 * Routes the scan dialog's messages to the scans, the lists, the value fields and the parameter
 * files. On opening it identifies the scanner, registers itself as the open scan dialog and then
 * fills its controls. The scan settings are the shared state: handlers change them, and
 * ShowChangedScanValues brings the display up to date afterwards.
 */
#include "dialogs/scan/scan_dialog.h"

#include "dialogs/scan/quick_area_dialog.h"
#include "dialogs/scan/quick_view.h"
#include "dialogs/scan/scan_buttons.h"
#include "dialogs/scan/scan_dialog_lists.h"
#include "dialogs/scan/scan_dialog_values.h"
#include "dialogs/scan/scan_dialog_window.h"
#include "dialogs/scan/scan_parameter_files.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/scan_ids.h"
#include "scan/identify_for_dialog.h"
#include "scan/scan_area.h"
#include "scan/scan_field_rules.h"
#include "scanner/scan_watch.h"
#include "scanner/scanner_state.h"
#include "shell/dialog_fields.h"
#include "shell/dialog_help.h"

namespace {

// Every control from the scan settings, as the dialog opens and after an SCN file was loaded.
// What a file held is first brought within what the controls offer on this scanner.
void FillControls(HWND dialog) {
  // The order counts. The lists select their entries by the settings' values, so these are limited
  // first; filling the lists can lower some of them again, so the values are shown last.
  ClampScanSettings();
  ComputePixelSize();
  FillScanLists(dialog);
  ShowAllScanValues(dialog);
}

// The scanner is identified once per connection; a dialog that could not identify it ends.
bool Identified() {
  // An open link skips the identification, but the dialog still needs it to have succeeded
  // earlier.
  if (!Connection().linkOpened && !IdentifyForDialog()) return false;
  return Connection().scannerIdentified;
}

WORD Notification(LPARAM lParam) { return HIWORD(static_cast<std::uintptr_t>(lParam)); }

BOOL Command(HWND dialog, int control, WORD notification) {
  switch (control) {
    case kScanQuickScanButton:
      RunQuickScan(dialog);
      ShowChangedScanValues(dialog);
      // When the scan gave no image, the old one is gone and no view has opened, so the button has
      // to be disabled here.
      UpdateOverviewButton();
      return TRUE;
    case kScanQuickAreaButton:
      RunQuickAreaDialog(dialog);
      ShowChangedScanValues(dialog);
      return TRUE;
    case kScanOverviewButton:
      OpenQuickView();
      return TRUE;
    case kScanFullScanButton:
      if (RunFullScan(dialog)) EndDialog(dialog, 1);
      return TRUE;
    case kScanLoadButton:
      if (LoadScanParameters(dialog)) FillControls(dialog);
      return TRUE;
    case kScanSaveButton:
      SaveScanParameters(dialog);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      break;
  }
  // Notification codes repeat between control classes (5 is BN_DOUBLECLICKED for a button and
  // CBN_EDITCHANGE for a combo box), so the tests below check the control's id as well.
  if (notification == EN_KILLFOCUS) return CommitScanField(dialog, control);
  if (notification == CBN_SELCHANGE && ScanListChosen(dialog, control)) {
    ShowChangedScanValues(dialog);
    return TRUE;
  }
  // The second of two quick clicks can arrive as BN_DOUBLECLICKED; counting both moves the unit on
  // with each click.
  if ((notification == BN_CLICKED || notification == BN_DOUBLECLICKED) && IsScanUnitButton(control)) {
    CycleSystemUnit();
    ShowChangedScanValues(dialog);
    return TRUE;
  }
  // Enter, without a default button to press.
  return control == IDOK;
}

}  // namespace

BOOL SCANDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (DialogHelpMessage(dialog, message, wParam, kScanHelpButton, kScanHelpContext)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      SetScanOwner(dialog);
      if (!Identified()) {
        // Ended before it showed: the focus stays where it is.
        EndDialog(dialog, 0);
        return FALSE;
      }
      SetScanDialogWindow(dialog);
      FillControls(dialog);
      UpdateOverviewButton();
      return TRUE;
    case WM_COMMAND:
      return Command(dialog, static_cast<int>(wParam), Notification(lParam));
    case WM_HSCROLL:
      // In the 16-bit layout lParam holds the position in its low word and the scroll bar's window
      // in its high word. The cast to SHORT keeps a negative position negative.
      ScrollScanValue(dialog, WindowFromWord(HIWORD(static_cast<std::uintptr_t>(lParam))), wParam,
                      static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))));
      return TRUE;
    case WM_DRAWITEM:
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), LabelAlignment::kLeft);
      return TRUE;
    case WM_DESTROY:
      // A dialog that ended for want of a scanner was never registered, so only the registered
      // window clears the entry. The scan owner is set before the identification and is cleared
      // either way.
      if (ScanDialogWindow() == dialog) SetScanDialogWindow(nullptr);
      SetScanOwner(nullptr);
      return FALSE;
    default:
      return FALSE;
  }
}
