/*
 * Edits a scan area in a working copy that starts as the quick-scan area. Open fills the size list
 * and the copy, and Command sends each control on to Chosen, Turn or Take, which change the copy
 * and show it again. The stored areas change in Accept alone, so Abbruch has nothing to undo
 * there. The copy is a single shared object, which is enough because the dialog runs modally.
 */
#include "dialogs/scan/quick_area_dialog.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/scan/scan_dialog_window.h"
#include "image/small_routines.h"
#include "platform/user/user.h"
#include "resources/program_text.h"
#include "resources/scan_ids.h"
#include "scan/scan_area.h"
#include "scan/scan_field_rules.h"
#include "scan/scan_settings.h"
#include "shell/dialog_fields.h"
#include "shell/dialog_help.h"
#include "shell/shell_state.h"

namespace {

constexpr int kListTextLength = 255;

// The paper and photo sizes of the list, in inches, portrait.
struct Preset {
  float width;
  float height;
};

// The order must match the names in kPaperSizesText, because Open finds a name by the position of
// its size here. Each width is the shorter side: A4 is 8.27 by 11.69 inches, which is 210 by 297
// mm.
constexpr Preset kPresets[] = {
    {4.1338582f, 5.8464565f},  // DIN A6
    {5.8464565f, 8.2677164f},  // DIN A5
    {8.2677164f, 11.692913f},  // DIN A4
    {2.9133859f, 4.1338582f},  // Foto 7x10
    {3.5433071f, 5.0f},        // Foto 9x13
    {4.1338582f, 5.8464565f},  // Foto 10x15
    {5.0f, 7.007874f},         // Foto 13x18
};

// Ties a list row to its size. Sizes that fit neither way are left out, so row and preset can
// differ: when A4 alone is missing, row 2 is preset 3, Foto 7x10.
struct Listed {
  int preset;
  bool portrait;   // fits the bed upright
  bool landscape;  // fits it turned
};

// All lengths are inches, as in kPresets; ShowSize gets them unconverted. Width and height are as
// they lie on the bed, so they are already exchanged for a turned size. The landscape flag follows
// the radio buttons, not the shape: Open and Take set an area without adjusting it.
struct QuickArea {
  float offsetX = 0;
  float offsetY = 0;
  float width = 0;
  float height = 0;
  bool landscape = false;
  std::vector<Listed> listed;  // the list's entries in their order
};

QuickArea& Working() {
  static QuickArea area;
  return area;
}

void ShowArea(HWND dialog) {
  const QuickArea& a = Working();
  ShowSize(dialog, kQuickAreaOffset, a.offsetX, a.offsetY);
  ShowSize(dialog, kQuickAreaSize, a.width, a.height);
}

// A size that does not fit the bed beside the quick-scan area's offset starts at the bed's
// corner.
void PlaceOffset() {
  QuickArea& a = Working();
  const QuickAreaLimits bed = QuickLimits();
  const ScanSettings& s = ProgramScanSettings();
  // The room is measured from the stored quick-scan offset, not from the working one, so an
  // earlier fall back to 0 does not stick. One axis that is too long resets both offsets: on a bed
  // 8.5 wide with an offset of 1, upright A4 needs 8.27 but has 7.5.
  if (a.width > bed.bedWidth - s.quickOffsetX || a.height > bed.bedHeight - s.quickOffsetY) {
    a.offsetX = a.offsetY = 0;
  } else {
    a.offsetX = s.quickOffsetX;
    a.offsetY = s.quickOffsetY;
  }
}

void CheckOrientation(HWND dialog) {
  CheckRadioButton(dialog, kQuickAreaPortrait, kQuickAreaLandscape,
                   Working().landscape ? kQuickAreaLandscape : kQuickAreaPortrait);
}

void EnableOrientations(HWND dialog, bool portrait, bool landscape) {
  EnableWindow(GetDlgItem(dialog, kQuickAreaPortrait), portrait);
  EnableWindow(GetDlgItem(dialog, kQuickAreaLandscape), landscape);
}

void Open(HWND dialog) {
  QuickArea& a = Working();
  // The copy outlives the dialog. Without this reset the rows of the previous run would stay in
  // listed, and the row numbers would no longer match the list box.
  a = QuickArea{};
  const ScanSettings& s = ProgramScanSettings();
  a.offsetX = s.quickOffsetX;
  a.offsetY = s.quickOffsetY;
  a.width = s.quickWidth;
  a.height = s.quickHeight;
  const QuickAreaLimits bed = QuickLimits();
  const std::string names = ProgramText(kPaperSizesText, kListTextLength);
  HWND list = GetDlgItem(dialog, kQuickAreaPresetList);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < static_cast<int>(std::size(kPresets)); ++i) {
    const Preset& p = kPresets[i];
    // An exact fit counts as fitting. The offset plays no part here, since PlaceOffset can move
    // the area to the corner.
    const Listed entry{i, p.width <= bed.bedWidth && p.height <= bed.bedHeight,
                       p.height <= bed.bedWidth && p.width <= bed.bedHeight};
    if (!entry.portrait && !entry.landscape) continue;
    a.listed.push_back(entry);
    std::string name;
    // The name goes by the preset's position, counted from 1, and not by the row, so skipped sizes
    // do not shift the names.
    GetListField(name, names, '|', i + 1);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  // No size is selected yet, so there is nothing to turn; Chosen enables what the size allows.
  EnableOrientations(dialog, false, false);
  CheckOrientation(dialog);
  ShowArea(dialog);
}

void Chosen(HWND dialog) {
  QuickArea& a = Working();
  const auto index = SendMessage(GetDlgItem(dialog, kQuickAreaPresetList), LB_GETCURSEL, 0, 0);
  // LB_GETCURSEL gives -1 when no row is selected, which must not reach the index below.
  if (index < 0 || static_cast<std::size_t>(index) >= a.listed.size()) return;
  const Listed& entry = a.listed[static_cast<std::size_t>(index)];
  EnableOrientations(dialog, entry.portrait, entry.landscape);
  // A size that fits one way forces that way; one that fits both keeps the orientation last used.
  // The two lines cannot contradict each other, because Open lists no size that fits neither way.
  if (!entry.portrait) a.landscape = true;
  if (!entry.landscape) a.landscape = false;
  CheckOrientation(dialog);
  const Preset& p = kPresets[entry.preset];
  a.width = a.landscape ? p.height : p.width;
  a.height = a.landscape ? p.width : p.height;
  PlaceOffset();
  ShowArea(dialog);
}

void Turn(HWND dialog, int button) {
  QuickArea& a = Working();
  // A second click on the checked button must not exchange the sides again. With landscape false,
  // Portrait gives true against false and returns, while Landscape gives false against false and
  // turns the area.
  if ((button == kQuickAreaPortrait) != a.landscape) return;  // it is checked already
  std::swap(a.width, a.height);
  a.landscape = !a.landscape;
  CheckOrientation(dialog);
  PlaceOffset();
  ShowArea(dialog);
}

// The whole bed or the full-scan area: no paper size is chosen.
void Take(HWND dialog, float offsetX, float offsetY, float width, float height) {
  QuickArea& a = Working();
  a.offsetX = offsetX;
  a.offsetY = offsetY;
  a.width = width;
  a.height = height;
  // LB_SETCURSEL sends no LBN_SELCHANGE, so Chosen does not run and replace the area just taken.
  SendMessage(GetDlgItem(dialog, kQuickAreaPresetList), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  EnableOrientations(dialog, false, false);
  ShowArea(dialog);
}

void Accept(HWND dialog) {
  const QuickArea& a = Working();
  SetQuickArea(AreaPart::kOffsetX, a.offsetX);
  SetQuickArea(AreaPart::kOffsetY, a.offsetY);
  SetQuickArea(AreaPart::kWidth, a.width);
  SetQuickArea(AreaPart::kHeight, a.height);
  SetFullArea(AreaPart::kOffsetX, a.offsetX);
  SetFullArea(AreaPart::kOffsetY, a.offsetY);
  SetFullArea(AreaPart::kWidth, a.width);
  SetFullArea(AreaPart::kHeight, a.height);
  EndDialog(dialog, 1);
}

BOOL Command(HWND dialog, int control, WORD notification) {
  switch (control) {
    case kQuickAreaPresetList:
      if (notification == LBN_SELCHANGE) Chosen(dialog);
      // If the double-click changed the selection, its first click has already brought
      // LBN_SELCHANGE, so the copy holds the size of that row.
      if (notification == LBN_DBLCLK) Accept(dialog);
      return TRUE;
    case kQuickAreaPortrait:
    case kQuickAreaLandscape:
      Turn(dialog, control);
      return TRUE;
    case kQuickAreaMaximum: {
      const QuickAreaLimits bed = QuickLimits();
      Take(dialog, 0, 0, bed.bedWidth, bed.bedHeight);
      return TRUE;
    }
    case kQuickAreaAsFullScan: {
      const ScanSettings& s = ProgramScanSettings();
      Take(dialog, s.fullOffsetX, s.fullOffsetY, s.fullWidth, s.fullHeight);
      return TRUE;
    }
    case kQuickAreaOffset:
    case kQuickAreaSize:
      // Only the unit of display changes; the copy stays in inches. The scan dialog lies open
      // underneath and shows the same unit, so its values are refreshed too. Abbruch does not turn
      // the unit back.
      CycleSystemUnit();
      ShowArea(dialog);
      ShowScanDialogValues();
      return TRUE;
    case IDOK:
      Accept(dialog);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int RunQuickAreaDialog(HWND owner) {
  return DialogBox(Shell().instance, "QuickAreaBox", owner,
                   MakeProcInstance(QUICKAREADLGPROC, Shell().instance));
}

BOOL QUICKAREADLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (DialogHelpMessage(dialog, message, wParam, kQuickAreaHelpButton, kQuickAreaHelpContext)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      Open(dialog);
      return TRUE;
    case WM_COMMAND:
      // The message comes in the 16-bit layout: the control's id in wParam, the notification code
      // in the high word of lParam.
      return Command(dialog, static_cast<int>(wParam), HIWORD(static_cast<std::uintptr_t>(lParam)));
    case WM_DRAWITEM:
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), LabelAlignment::kRight);
      return TRUE;
    default:
      return FALSE;
  }
}
