/*
 * Ties each filter kind to its dialog template, procedure and help topic, and holds the handling
 * the dialog procedures share. ShowFilterDialog opens the dialog of a kind; the procedure deals
 * with its own controls and passes the rest with the same kind to FilterDialogMessage, which
 * serves help, "Start" and cancel. Choose and CommitNumber write straight into the program's
 * settings, so StartFilter finds the edits already there and needs only the kind.
 */
#include "dialogs/filters/filter_dialog.h"

#include "dialogs/filters/filter_dialogs.h"
#include "dialogs/filters/filter_start.h"
#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/filters_ids.h"
#include "shell/dialog_fields.h"
#include "shell/dialog_help.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"

namespace {

struct FilterDialog {
  FilterKind kind;
  const char* templateName;
  DLGPROC procedure;
  int helpButton;
  DWORD helpContext;
};

// Rows are found by kind, so their order is free except for the first, which DialogOf falls back
// on.
constexpr FilterDialog kDialogs[] = {
    {FilterKind::kPalette, "PaletteBox", PALETTEDLGPROC, kPaletteHelpButton, kPaletteSubstitutionHelpContext},
    {FilterKind::kPal2RGBGray, "Pal2RGBGrayBox", PAL2RGBGRAYDLGPROC, kRGBGrayHelpButton,
     kRGBGraySubstitutionHelpContext},
    {FilterKind::kColourDepth, "ColDepthBox", COLDEPTHDLGPROC, kColDepthHelpButton, kColourDepthHelpContext},
    {FilterKind::kGray, "GrayBox", GRAYDLGPROC, kGrayHelpButton, kGrayFilterHelpContext},
    {FilterKind::kColourSeparation, "ColSepBox", COLSEPDLGPROC, kColSepHelpButton,
     kColourSeparationHelpContext},
    {FilterKind::kMatrix, "MatrixBox", MATRIXDLGPROC, kMatrixHelpButton, kMatrixFilterHelpContext},
    {FilterKind::kHalftone, "DitherBox", DITHERDLGPROC, kDitherHelpButton, kHalftoneFilterHelpContext},
    {FilterKind::kBright, "BrightBox", BRIGHTDLGPROC, kBrightHelpButton, kBrightnessContrastHelpContext},
};

// A kind without a row gets the palette row, so the reference is valid for any value; a new kind
// needs its own row or it opens "PaletteBox".
const FilterDialog& DialogOf(FilterKind kind) {
  for (const FilterDialog& entry : kDialogs)
    if (entry.kind == kind) return entry;
  return kDialogs[0];
}

}  // namespace

void ShowFilterDialog(HWND window, FilterKind kind) {
  const FilterDialog& entry = DialogOf(kind);
  DialogBox(Shell().instance, entry.templateName, window,
            MakeProcInstance(entry.procedure, Shell().instance));
}

BOOL FilterDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/, FilterKind kind) {
  const FilterDialog& entry = DialogOf(kind);
  // Help comes before the switch: a message it handles goes no further.
  if (DialogHelpMessage(dialog, message, wParam, entry.helpButton, entry.helpContext)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      EnableWindow(GetDlgItem(dialog, IDOK), Document().image.state == kPDFComplete);
      // TRUE lets Windows give the focus to the first control.
      return TRUE;
    case WM_COMMAND:
      if (wParam == IDOK) {
        // Enter reaches a disabled default button too: without a complete image nothing runs.
        if (IsWindowEnabled(GetDlgItem(dialog, IDOK)) && StartFilter(dialog, kind)) EndDialog(dialog, 1);
        // Handled even if StartFilter returned FALSE; the dialog then stays open for another try.
        return TRUE;
      }
      if (wParam == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// The code is the high word of lParam, as 16-bit Windows packs it, and wParam is the bare control
// id: lParam 0x02001234 gives 0x0200, EN_KILLFOCUS.
WORD NotificationOf(LPARAM lParam) { return HIWORD(static_cast<std::uintptr_t>(lParam)); }

// 0 means "no field", so a field handled through this needs a nonzero id.
int TypedFieldLeft(HWND dialog, WPARAM wParam, LPARAM lParam) {
  if (NotificationOf(lParam) != EN_KILLFOCUS) return 0;
  const int field = static_cast<int>(wParam);
  return SendDlgItemMessage(dialog, field, EM_GETMODIFY, 0, 0) ? field : 0;
}

void ShowDialogList(HWND dialog, int labelId, int listId, const DialogList& list, int selected) {
  ShowText(dialog, labelId, list.label);
  HWND control = GetDlgItem(dialog, listId);
  // Emptied first, because a dialog may fill the same list again after another choice changes what
  // it offers.
  SendMessage(control, CB_RESETCONTENT, 0, 0);
  AddTexts(control, list.items, CB_ADDSTRING, list.count);
  // With 4 items, 0 to 3 are selected as they stand; 4 or -2 becomes -1, which clears the
  // selection.
  SendMessage(control, CB_SETCURSEL,
              static_cast<WPARAM>(selected >= 0 && selected < list.count ? selected : -1), 0);
}

int SelectedItem(HWND dialog, int listId) {
  return static_cast<int>(SendDlgItemMessage(dialog, listId, CB_GETCURSEL, 0, 0));
}

void Choose(std::string_view key, int value) {
  ChooseInDialog(ProgramFilterSettings(), Document().image, key, value);
}

int CommitNumber(HWND dialog, int fieldId, std::string_view key) {
  const int value = TypeInDialog(ProgramFilterSettings(), Document().image, key, ReadInt(dialog, fieldId));
  // Shows the value TypeInDialog returned, which need not be the number typed.
  ShowLong(dialog, fieldId, value);
  return value;
}
