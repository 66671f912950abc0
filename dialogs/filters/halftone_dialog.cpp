// "DitherBox": the algorithm that turns a gray image black and white.
#include "dialogs/filters/filter_dialog.h"
#include "dialogs/filters/filter_dialogs.h"
#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"

namespace {

// The buttons in the order of the algorithms' numbers.
constexpr int kAlgorithmCount = kDitherWideMinimumError - kDitherBayer + 1;

}  // namespace

BOOL DITHERDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // A stored algorithm outside 0..5 (a hand-edited file) checks none.
    for (int k = 0; k < kAlgorithmCount; ++k)
      CheckDlgButton(dialog, kDitherBayer + k, ProgramFilterSettings().Dithering == k);
  }
  if (message == WM_COMMAND && NotificationOf(lParam) == BN_CLICKED) {
    const int k = static_cast<int>(wParam) - kDitherBayer;
    if (k >= 0 && k < kAlgorithmCount) {
      Choose("Dithering", k);
      return TRUE;
    }
  }
  return FilterDialogMessage(dialog, message, wParam, lParam, FilterKind::kHalftone);
}
