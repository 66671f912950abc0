#include "dialogs/print/print_dialog.h"

#include "platform/user/user.h"
#include "print/print_page.h"
#include "print/print_settings.h"
#include "resources/app_ids.h"
#include "resources/print_ids.h"
#include "shell/dialog_fields.h"
#include "shell/dialog_help.h"
#include "shell/document_state.h"
#include "shell/message_boxes.h"
#include "shell/shell_state.h"

namespace {

constexpr const char* kScaleFormat = "%3.1f";

struct MarginField {
  int field;
  int unit;
  float PrintSettings::*value;
};

constexpr MarginField kMargins[] = {
    {kPrintLeftField, kPrintLeftUnit, &PrintSettings::PrintLeft},
    {kPrintRightField, kPrintRightUnit, &PrintSettings::PrintRight},
    {kPrintTopField, kPrintTopUnit, &PrintSettings::PrintTop},
    {kPrintBottomField, kPrintBottomUnit, &PrintSettings::PrintBottom},
};

// A radio group: its first and last button, and the setting whose value is the button's place.
struct RadioGroup {
  int first;
  int last;
  int PrintSettings::*value;
};

constexpr RadioGroup kGroups[] = {
    {kPrintAtLeft, kPrintCentredAcross, &PrintSettings::PrintHorizontal},
    {kPrintAtTop, kPrintCentredDown, &PrintSettings::PrintVertical},
    {kPrintScale50, kPrintTypedScale, &PrintSettings::PrintSize},
};

const MarginField* MarginOf(int field) {
  for (const MarginField& m : kMargins)
    if (m.field == field) return &m;
  return nullptr;
}

bool IsUnitLabel(int id) {
  for (const MarginField& m : kMargins)
    if (m.unit == id) return true;
  return false;
}

void ShowMargins(HWND dialog) {
  const PrintSettings& settings = ProgramPrintSettings();
  const std::string unit = UnitLabel();
  for (const MarginField& m : kMargins) {
    ShowLength(dialog, m.field, settings.*m.value);
    SetDlgItemText(dialog, m.unit, unit);
    InvalidateRect(GetDlgItem(dialog, m.unit), nullptr, TRUE);
  }
}

// Each margin field is open only for its own radio button, the scale field only for the typed
// scale.
void EnableFields(HWND dialog) {
  const PrintSettings& s = ProgramPrintSettings();
  const struct {
    int field;
    bool open;
  } fields[] = {
      {kPrintLeftField, s.PrintHorizontal == kPrintAtLeft - kPrintAtLeft},
      {kPrintRightField, s.PrintHorizontal == kPrintAtRight - kPrintAtLeft},
      {kPrintTopField, s.PrintVertical == kPrintAtTop - kPrintAtTop},
      {kPrintBottomField, s.PrintVertical == kPrintAtBottom - kPrintAtTop},
      {kPrintScaleField, s.PrintSize == kPrintTypedScale - kPrintScale50},
  };
  for (const auto& f : fields) EnableWindow(GetDlgItem(dialog, f.field), f.open ? TRUE : FALSE);
}

void Open(HWND dialog) {
  const PrintSettings& settings = ProgramPrintSettings();
  // A value that names no button (a hand-edited settings file) checks none of its group.
  for (const RadioGroup& g : kGroups) {
    const int id = g.first + settings.*g.value;
    for (int button = g.first; button <= g.last; ++button) CheckDlgButton(dialog, button, button == id);
  }
  ShowReal(dialog, kPrintScaleField, settings.PrintScale, kScaleFormat);
  ShowMargins(dialog);
  EnableFields(dialog);
}

// A field's text becomes its setting when the field loses the focus.
void TakeField(HWND dialog, int field) {
  PrintSettings& settings = ProgramPrintSettings();
  if (const MarginField* m = MarginOf(field)) {
    settings.*m->value = ReadLength(dialog, field);
    ShowLength(dialog, field, settings.*m->value);
  } else if (field == kPrintScaleField) {
    settings.PrintScale = static_cast<float>(ReadReal(dialog, field));
  }
}

bool ChooseRadio(HWND dialog, int id) {
  for (const RadioGroup& g : kGroups) {
    if (id < g.first || id > g.last) continue;
    ProgramPrintSettings().*g.value = id - g.first;
    EnableFields(dialog);
    return true;
  }
  return false;
}

// Enter in a field has the dialog manager commit the field (EN_KILLFOCUS) before "Start", as a
// click on "Start" does by taking the focus.
BOOL Command(HWND dialog, int id, WORD code) {
  if (id == IDOK) {
    // The menu offered printing, so a printer that cannot be opened now is a failure to tell.
    if (PrintDocumentPage(dialog) == PrintOutcome::kUnreachable) ShowMessage(dialog, kPrinterInitFailedText);
  } else if (id == IDCANCEL) {
    EndDialog(dialog, 0);
  } else if (IsUnitLabel(id)) {
    // Each click of a quick pair counts, as each click of a push button would.
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return FALSE;
    CycleSystemUnit();
    ShowMargins(dialog);
  } else if (code == EN_KILLFOCUS && (MarginOf(id) || id == kPrintScaleField)) {
    TakeField(dialog, id);
  } else if (code == BN_CLICKED && ChooseRadio(dialog, id)) {
    return TRUE;
  } else {
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void PrintDialog(HWND owner) {
  if (Document().image.state != kPDFComplete) return;
  DialogBox(Shell().instance, "PrintBox", owner, MakeProcInstance(PRINTDLGPROC, Shell().instance));
}

BOOL PRINTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (DialogHelpMessage(dialog, message, wParam, kPrintHelpButton, kPrintHelpContext)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      Open(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!IsUnitLabel(static_cast<int>(item->CtlID))) return FALSE;
      DrawLabel(*item, LabelAlignment::kLeft);
      return TRUE;
    }
    case WM_COMMAND:
      return Command(dialog, static_cast<int>(wParam), HIWORD(static_cast<std::uintptr_t>(lParam)));
    default:
      return FALSE;
  }
}
