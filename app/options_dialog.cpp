#include "app/options_dialog.h"

#include "base/options.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "shell/dialog_help.h"

namespace {

// Lines between two looks at the queue: every line lets other work run, every tenth does not.
constexpr int kMultitasking = 1;
constexpr int kNoMultitasking = 10;

// The options the dialog changes, as they were when it opened (all but the display keys).
Options g_opened;

struct Switch {
  int control;
  int Options::*option;
};

// Check boxes that switch their option between 0 and 1.
constexpr Switch kOnOff[] = {
    {kOptionsCloseMenu, &Options::CloseMenuAfterFullScan},
    {kOptionsCloseView, &Options::CloseViewAfterFullScan},
    {kOptionsInitBeforeQuickScan, &Options::InitScannerBeforeQuickScan},
    {kOptionsInitBeforeFullScan, &Options::InitScannerBeforeFullScan},
};

// Check boxes that are checked while their option lets other work run after every line.
constexpr Switch kMultitask[] = {
    {kOptionsMultitaskScan, &Options::MultitaskScan},
    {kOptionsMultitaskFileIO, &Options::MultitaskFileIO},
    {kOptionsMultitaskPrint, &Options::MultitaskPrint},
};

void ShowOptions(HWND dialog) {
  const Options& options = ProgramOptions();
  // A value outside 0 to 2 (a hand-edited file) leaves all three unchecked.
  for (int value = 0; value <= kOptionsAsInScanDialog - kOptionsBlackAndWhite; ++value)
    CheckDlgButton(dialog, kOptionsBlackAndWhite + value, options.ScanQuickColor == value);
  for (const Switch& s : kOnOff) CheckDlgButton(dialog, s.control, options.*s.option != 0);
  for (const Switch& s : kMultitask) CheckDlgButton(dialog, s.control, options.*s.option == kMultitasking);
}

int Toggled(int interval) { return interval == kMultitasking ? kNoMultitasking : kMultitasking; }

void Clicked(int control) {
  Options& options = ProgramOptions();
  if (control >= kOptionsBlackAndWhite && control <= kOptionsAsInScanDialog)
    options.ScanQuickColor = control - kOptionsBlackAndWhite;
  for (const Switch& s : kOnOff)
    if (s.control == control) options.*s.option = options.*s.option ? 0 : 1;
  for (const Switch& s : kMultitask)
    if (s.control == control) options.*s.option = Toggled(options.*s.option);
  // Opening, saving and filtering share one check box.
  if (control == kOptionsMultitaskFileIO) options.MultitaskFilter = options.MultitaskFileIO;
}

// The dialog's nine options back as they were; the display keys were never the dialog's.
void RestoreOptions() {
  Options& options = ProgramOptions();
  const int displayTechnique = options.DisplayTechnique;
  const int keepDIB = options.KeepDIB;
  options = g_opened;
  options.DisplayTechnique = displayTechnique;
  options.KeepDIB = keepDIB;
}

}  // namespace

BOOL OPTIONSDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (DialogHelpMessage(dialog, message, wParam, kOptionsHelpButton, kOptionsHelpContext)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      g_opened = ProgramOptions();
      ShowOptions(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (wParam) {
        case IDOK:
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          RestoreOptions();
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          if (HIWORD(static_cast<std::uintptr_t>(lParam)) == BN_CLICKED) Clicked(static_cast<int>(wParam));
          return TRUE;
      }
    default:
      return FALSE;
  }
}
