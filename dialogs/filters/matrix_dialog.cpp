// "MatrixBox": the 3 x 3 kernel with its denominator and brightness boost, and the presets that
// fill them all. Editing any field makes the kernel the user's own.
#include "dialogs/filters/filter_dialog.h"
#include "dialogs/filters/filter_dialogs.h"
#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "shell/dialog_fields.h"

namespace {

// The presets' names, in five texts split at "|".
constexpr UINT kPresetTexts = 5;

void ShowSelection(HWND dialog) {
  const int preset = ProgramFilterSettings().MatStdFilter;
  SendDlgItemMessage(dialog, kMatrixPresets, LB_SETCURSEL, static_cast<WPARAM>(preset >= 0 ? preset : -1), 0);
}

void ShowMatrix(HWND dialog) {
  const MatrixRecord& matrix = ProgramFilterSettings().matrix;
  for (int k = 0; k < 9; ++k) ShowLong(dialog, kMatrixRow0Column0 + k, matrix.coefficients[k]);
  ShowLong(dialog, kMatrixBoost, matrix.boost);
  ShowLong(dialog, kMatrixDenominator, matrix.denominator);
  ShowSelection(dialog);
}

void FillPresets(HWND dialog) {
  HWND list = GetDlgItem(dialog, kMatrixPresets);
  for (UINT text = 0; text < kPresetTexts; ++text)
    AddTexts(list, kMatrixIdentityText + text, LB_ADDSTRING, -1);
}

// A field that lost the focus; TRUE when it is one of the dialog's number fields.
bool CommitField(HWND dialog, int field) {
  const int k = field - kMatrixRow0Column0;
  if (k >= 0 && k < 9) {
    ShowLong(dialog, field, TypeMatrixCoefficient(ProgramFilterSettings(), k, ReadInt(dialog, field)));
  } else if (field == kMatrixBoost) {
    CommitNumber(dialog, field, "MatBright");
  } else if (field == kMatrixDenominator) {
    CommitNumber(dialog, field, "MatDenominator");
  } else {
    return false;
  }
  // A changed field has made the kernel the user's own.
  ShowSelection(dialog);
  return true;
}

}  // namespace

BOOL MATRIXDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    FillPresets(dialog);
    ShowMatrix(dialog);
  }
  if (message == WM_COMMAND) {
    const int control = static_cast<int>(wParam);
    const WORD code = NotificationOf(lParam);
    if (const int field = TypedFieldLeft(dialog, wParam, lParam); field && CommitField(dialog, field))
      return TRUE;
    if (control == kMatrixPresets && code == LBN_SELCHANGE) {
      const auto selected = SendDlgItemMessage(dialog, kMatrixPresets, LB_GETCURSEL, 0, 0);
      if (selected >= 0) Choose("MatStdFilter", static_cast<int>(selected));
      ShowMatrix(dialog);
      return TRUE;
    }
  }
  return FilterDialogMessage(dialog, message, wParam, lParam, FilterKind::kMatrix);
}
