#include "scanner/connection_dialog.h"

#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/scanner_ids.h"
#include "scanner/connection_settings.h"
#include "scanner/scanner_state.h"
#include "shell/dialog_fields.h"
#include "shell/dialog_help.h"

namespace {

// The entry of kBaudRatesText that the list shows selected: "9600".
constexpr WPARAM kShownBaudRateEntry = 1;

struct Choice {
  int control;
  int ConnectionSettings::*setting;
  int value;
};

// The LPT and COM buttons all set ScanDevice, so checking them from it keeps the two groups to
// one port between them.
constexpr Choice kChoices[] = {
    {kConnectionLpt1, &ConnectionSettings::ScanDevice, 5},
    {kConnectionLpt2, &ConnectionSettings::ScanDevice, 6},
    {kConnectionLpt3, &ConnectionSettings::ScanDevice, 7},
    {kConnectionLpt4, &ConnectionSettings::ScanDevice, 8},
    {kConnectionCom1, &ConnectionSettings::ScanDevice, 1},
    {kConnectionCom2, &ConnectionSettings::ScanDevice, 2},
    {kConnectionCom3, &ConnectionSettings::ScanDevice, 3},
    {kConnectionCom4, &ConnectionSettings::ScanDevice, 4},
    {kConnectionNorva, &ConnectionSettings::ScanDeviceType, 1},
    {kConnectionPs2Isa, &ConnectionSettings::ScanDeviceType, 2},
    {kConnectionPs2Mc, &ConnectionSettings::ScanDeviceType, 3},
    {kConnectionToshiba, &ConnectionSettings::ScanDeviceType, 4},
    {kConnectionParityNone, &ConnectionSettings::ScanParity, 1},
    {kConnectionParityEven, &ConnectionSettings::ScanParity, 2},
    {kConnectionParityOdd, &ConnectionSettings::ScanParity, 3},
    {kConnectionOneStopBit, &ConnectionSettings::ScanStopBits, 1},
    {kConnectionTwoStopBits, &ConnectionSettings::ScanStopBits, 2},
};

// The five settings as they were when the dialog opened.
ConnectionSettings g_opened;

// A value no button has (ScanDevice 0, or a hand-edited settings file) checks none of its group.
void ShowChoices(HWND dialog) {
  const ConnectionSettings& settings = ProgramConnectionSettings();
  for (const Choice& c : kChoices) CheckDlgButton(dialog, c.control, settings.*c.setting == c.value);
}

bool Choose(HWND dialog, int control) {
  for (const Choice& c : kChoices) {
    if (c.control != control) continue;
    ProgramConnectionSettings().*c.setting = c.value;
    ShowChoices(dialog);
    return true;
  }
  return false;
}

}  // namespace

BOOL COMMUNICATIONDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (DialogHelpMessage(dialog, message, wParam, kConnectionHelpButton, kScannerPortHelpContext)) return TRUE;
  switch (message) {
    case WM_INITDIALOG: {
      g_opened = ProgramConnectionSettings();
      HWND list = GetDlgItem(dialog, kConnectionBaudRateList);
      AddTexts(list, kBaudRatesText, LB_ADDSTRING, -1);
      SendMessage(list, LB_SETCURSEL, kShownBaudRateEntry, 0);
      ShowChoices(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      switch (wParam) {
        case IDOK:
          // The next scan connects anew, to the port as it is set now.
          Connection().linkOpened = false;
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          ProgramConnectionSettings() = g_opened;
          EndDialog(dialog, 0);
          return TRUE;
        default:
          if (HIWORD(static_cast<std::uintptr_t>(lParam)) == BN_CLICKED)
            return Choose(dialog, static_cast<int>(wParam)) ? TRUE : FALSE;
          return FALSE;
      }
    default:
      return FALSE;
  }
}
