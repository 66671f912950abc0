// "Pal2RGBGrayBox": a palette image becomes an RGB or a gray image of a depth its palette holds.
#include "dialogs/filters/filter_dialog.h"
#include "dialogs/filters/filter_dialogs.h"
#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "shell/document_state.h"

namespace {

void ShowTargetList(HWND dialog) {
  const FilterSettings& s = ProgramFilterSettings();
  ShowDialogList(dialog, kRGBGrayLabel, kRGBGrayList, RGBGrayList(Document().image, s.RGBGraytoRGB == 0),
                 s.RGBGrayColors);
}

void ShowTarget(HWND dialog) {
  FilterSettings& s = ProgramFilterSettings();
  // A stored target outside 0..1 (a hand-edited file) checks neither; the gray list is shown.
  CheckDlgButton(dialog, kRGBGrayToRGB, s.RGBGraytoRGB == 0);
  CheckDlgButton(dialog, kRGBGrayToGray, s.RGBGraytoRGB == 1);
  OpenFilterDialog(FilterKind::kPal2RGBGray, s, Document().image);
  ShowTargetList(dialog);
}

}  // namespace

BOOL PAL2RGBGRAYDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) ShowTarget(dialog);
  if (message == WM_COMMAND) {
    const int control = static_cast<int>(wParam);
    const WORD code = NotificationOf(lParam);
    if ((control == kRGBGrayToRGB || control == kRGBGrayToGray) && code == BN_CLICKED) {
      Choose("RGBGraytoRGB", control == kRGBGrayToRGB ? 0 : 1);
      ShowTargetList(dialog);
      return TRUE;
    }
    if (control == kRGBGrayList && code == CBN_SELCHANGE) {
      Choose("RGBGrayColors", SelectedItem(dialog, control));
      return TRUE;
    }
  }
  return FilterDialogMessage(dialog, message, wParam, lParam, FilterKind::kPal2RGBGray);
}
