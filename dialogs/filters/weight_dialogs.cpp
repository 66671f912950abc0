// "GrayBox" and "ColSepBox", built alike: a percentage for each of red, green and blue.
#include "dialogs/filters/filter_dialog.h"
#include "dialogs/filters/filter_dialogs.h"
#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "shell/dialog_fields.h"

namespace {

// Pairs an edit field with the key of the setting it shows and changes.
struct WeightField {
  int id;
  const char* key;
};

using WeightFields = WeightField[3];

// Each table serves both directions: WeightMessage fills the fields from it on opening and finds
// the key of an edited field in it.
constexpr WeightFields kGrayFields = {
    {kGrayRed, "GrayRed"}, {kGrayGreen, "GrayGreen"}, {kGrayBlue, "GrayBlue"}};
constexpr WeightFields kSeparationFields = {
    {kColSepRed, "ColSepRed"}, {kColSepGreen, "ColSepGreen"}, {kColSepBlue, "ColSepBlue"}};

// The body of both dialog procedures, which differ only in kind and table. The array reference
// fixes the table at three entries.
BOOL WeightMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, FilterKind kind,
                   const WeightFields& fields) {
  // The looked-up key is used at once, so every key in the tables must be one that FindFilterKey
  // knows.
  if (message == WM_INITDIALOG)
    for (const WeightField& field : fields)
      ShowLong(dialog, field.id, FindFilterKey(field.key)->integer(ProgramFilterSettings()));
  // Leaving a field without typing in it skips the loop and goes on to the shared handler.
  if (message == WM_COMMAND && TypedFieldLeft(dialog, wParam, lParam))
    for (const WeightField& field : fields)
      if (wParam == static_cast<WPARAM>(field.id)) {
        CommitNumber(dialog, field.id, field.key);
        return TRUE;
      }
  // WM_INITDIALOG arrives here as well, after the fields are filled.
  return FilterDialogMessage(dialog, message, wParam, lParam, kind);
}

}  // namespace

BOOL GRAYDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return WeightMessage(dialog, message, wParam, lParam, FilterKind::kGray, kGrayFields);
}

BOOL COLSEPDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return WeightMessage(dialog, message, wParam, lParam, FilterKind::kColourSeparation, kSeparationFields);
}
