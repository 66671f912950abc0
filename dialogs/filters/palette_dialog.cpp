// "PaletteBox": how many colours (or grays) of the image count, how many the palette holds at
// once, and the algorithm that chooses them when it cannot hold them all.
#include "dialogs/filters/filter_dialog.h"
#include "dialogs/filters/filter_dialogs.h"
#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "shell/document_state.h"

namespace {

constexpr int kAlgorithms[] = {kPaletteFrequency, kPaletteColourGroups, kPaletteMinimumError};

// The buttons are of no use when the palette holds every possible colour.
void EnableAlgorithms(HWND dialog) {
  const FilterSettings& s = ProgramFilterSettings();
  const bool needed = PaletteAlgorithmNeeded(Document().image, s.PalPalBits, s.PalMemBits);
  for (int button : kAlgorithms) EnableWindow(GetDlgItem(dialog, button), needed);
}

void ShowSimultaneous(HWND dialog) {
  const FilterSettings& s = ProgramFilterSettings();
  ShowDialogList(dialog, kPaletteSimultaneousLabel, kPaletteSimultaneousList,
                 SimultaneousColoursList(Document().image, s.PalPalBits), s.PalMemBits);
  EnableAlgorithms(dialog);
}

void ShowPalette(HWND dialog) {
  FilterSettings& s = ProgramFilterSettings();
  const PDFImage& image = Document().image;
  // A stored algorithm outside 1..3 (a hand-edited file) checks none.
  for (int k = 0; k < 3; ++k) CheckDlgButton(dialog, kAlgorithms[k], s.PaletteSub == k + 1);
  OpenFilterDialog(FilterKind::kPalette, s, image);
  ShowDialogList(dialog, kPalettePossibleLabel, kPalettePossibleList, PossibleColoursList(image),
                 s.PalPalBits);
  ShowSimultaneous(dialog);
}

}  // namespace

BOOL PALETTEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) ShowPalette(dialog);
  if (message == WM_COMMAND) {
    const int control = static_cast<int>(wParam);
    const WORD code = NotificationOf(lParam);
    if (control == kPalettePossibleList && code == CBN_SELCHANGE) {
      Choose("PalPalBits", SelectedItem(dialog, control));
      ShowSimultaneous(dialog);
      return TRUE;
    }
    if (control == kPaletteSimultaneousList && code == CBN_SELCHANGE) {
      Choose("PalMemBits", SelectedItem(dialog, control));
      EnableAlgorithms(dialog);
      return TRUE;
    }
    for (int k = 0; k < 3; ++k)
      if (control == kAlgorithms[k] && code == BN_CLICKED) {
        Choose("PaletteSub", k + 1);
        return TRUE;
      }
  }
  return FilterDialogMessage(dialog, message, wParam, lParam, FilterKind::kPalette);
}
