#include "app/options_dialog.h"

#include "base/options.h"
#include "platform/user/user.h"
#include "shell/shell_state.h"

namespace {

constexpr int kBlackAndWhite = 5101;  // the three ScanQuickColor buttons, 0 to 2
constexpr int kAsInScanDialog = 5103;
constexpr int kCloseMenu = 5114;
constexpr int kCloseView = 5115;
constexpr int kHelp = 5116;
constexpr int kMultitaskScan = 5117;
constexpr int kMultitaskFileIO = 5118;
constexpr int kMultitaskPrint = 5119;
constexpr int kInitBeforeQuickScan = 5121;
constexpr int kInitBeforeFullScan = 5122;
constexpr DWORD kHelpContext = 15300;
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
    {kCloseMenu, &Options::CloseMenuAfterFullScan},
    {kCloseView, &Options::CloseViewAfterFullScan},
    {kInitBeforeQuickScan, &Options::InitScannerBeforeQuickScan},
    {kInitBeforeFullScan, &Options::InitScannerBeforeFullScan},
};

// Check boxes that are checked while their option lets other work run after every line.
constexpr Switch kMultitask[] = {
    {kMultitaskScan, &Options::MultitaskScan},
    {kMultitaskFileIO, &Options::MultitaskFileIO},
    {kMultitaskPrint, &Options::MultitaskPrint},
};

void ShowOptions(HWND dialog) {
  const Options& options = ProgramOptions();
  // A value outside 0 to 2 (a hand-edited file) leaves all three unchecked.
  for (int value = 0; value <= kAsInScanDialog - kBlackAndWhite; ++value)
    CheckDlgButton(dialog, kBlackAndWhite + value, options.ScanQuickColor == value);
  for (const Switch& s : kOnOff) CheckDlgButton(dialog, s.control, options.*s.option != 0);
  for (const Switch& s : kMultitask) CheckDlgButton(dialog, s.control, options.*s.option == kMultitasking);
}

int Toggled(int interval) { return interval == kMultitasking ? kNoMultitasking : kMultitasking; }

void Clicked(int control) {
  Options& options = ProgramOptions();
  if (control >= kBlackAndWhite && control <= kAsInScanDialog)
    options.ScanQuickColor = control - kBlackAndWhite;
  for (const Switch& s : kOnOff)
    if (s.control == control) options.*s.option = options.*s.option ? 0 : 1;
  for (const Switch& s : kMultitask)
    if (s.control == control) options.*s.option = Toggled(options.*s.option);
  // Opening, saving and filtering share one check box.
  if (control == kMultitaskFileIO) options.MultitaskFilter = options.MultitaskFileIO;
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
        case kHelp:
          WinHelp(dialog, Shell().helpFile, HELP_CONTEXT, kHelpContext);
          return TRUE;
        default:
          if (HIWORD(static_cast<std::uintptr_t>(lParam)) == BN_CLICKED) Clicked(static_cast<int>(wParam));
          return TRUE;
      }
    case WM_CLOSE:
      PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    case WM_DESTROY:
      WinHelp(dialog, Shell().helpFile, HELP_QUIT, 0);
      return FALSE;
    default:
      return FALSE;
  }
}
