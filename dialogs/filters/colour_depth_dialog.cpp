// "ColDepthBox": the bits per component the image gets.
#include "dialogs/filters/filter_dialog.h"
#include "dialogs/filters/filter_dialogs.h"
#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "shell/document_state.h"

// Opening the dialog doesn't return early: once the list is filled, WM_INITDIALOG goes on to
// FilterDialogMessage, which sets the state of "Start".
BOOL COLDEPTHDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    FilterSettings& s = ProgramFilterSettings();
    // s is a reference, so the index selected below is the one that stands after this call.
    OpenFilterDialog(FilterKind::kColourDepth, s, Document().image);
    ShowDialogList(dialog, kColDepthLabel, kColDepthList, ColourDepthList(Document().image),
                   s.ColDepthColors);
  }
  if (message == WM_COMMAND && wParam == kColDepthList && NotificationOf(lParam) == CBN_SELCHANGE) {
    // The setting is the item's place in the list, 0 for the first.
    Choose("ColDepthColors", SelectedItem(dialog, kColDepthList));
    return TRUE;
  }
  return FilterDialogMessage(dialog, message, wParam, lParam, FilterKind::kColourDepth);
}
