/*
 * Runs the part that the information dialogs have in common. RunFactsDialog passes the caller's
 * record to the dialog, and FactsDialogProc registers it at WM_INITDIALOG, fills the fields and
 * looks it up again for later messages. A click on the size line changes the length unit and shows
 * that line anew.
 */
#include "formats/facts_dialog.h"

#include <limits>

#include "platform/kernel/format_text.h"
#include "platform/kernel/module.h"
#include "platform/user/user.h"
#include "resources/formats_ids.h"
#include "resources/program_text.h"
#include "shell/dialog_fields.h"
#include "shell/dialog_help.h"

namespace {

std::string Format(UINT number) { return ProgramText(number, 80); }

// One missing resolution makes both unknown; this also keeps ShowPhysicalSize from dividing by 0.
bool HasResolution(const FileFacts& facts) { return facts.xRes != 0 && facts.yRes != 0; }

void ShowPhysicalSize(HWND dialog, const FactsDialog& record) {
  const FileFacts& facts = record.facts;
  if (!HasResolution(facts)) {
    ShowText(dialog, record.ids->physicalSize, kUnknownText);
    return;
  }
  // Pixels over dots per inch give inches: 2400 pixels at 300 are 8.
  ShowSize(dialog, record.ids->physicalSize, static_cast<float>(facts.width) / static_cast<float>(facts.xRes),
           static_cast<float>(facts.height) / static_cast<float>(facts.yRes));
}

void ShowFacts(HWND dialog, const FactsDialog& record) {
  const FileFacts& facts = record.facts;
  const FactsIds& ids = *record.ids;
  if (HasResolution(facts)) {
    SetDlgItemText(dialog, ids.resolution, FormatText(Format(kResolutionText), facts.xRes, facts.yRes));
  } else {
    ShowText(dialog, ids.resolution, kUnknownText);
  }
  ShowPhysicalSize(dialog, record);
  SetDlgItemText(dialog, ids.dimensions, FormatText(Format(kDimensionsText), facts.width, facts.height));
  SetDlgItemText(dialog, ids.colours,
                 FormatText(Format(kColoursText), SignedFigure(facts.colours), facts.kindText));
}

// FALSE tells the dialog that the command was not handled here.
BOOL Command(HWND dialog, const FactsDialog& record, int id, WORD code) {
  if (id == IDOK || id == IDCANCEL) {
    EndDialog(dialog, id == IDOK ? 1 : 0);
  } else if (id == record.ids->physicalSize) {
    // Each click of a quick pair counts, as each click of a push button would.
    if (code == BN_CLICKED || code == BN_DOUBLECLICKED) {
      CycleSystemUnit();
      ShowPhysicalSize(dialog, record);
    }
  } else {
    return FALSE;
  }
  return TRUE;
}

}  // namespace

// Only the record's address is passed; since the dialog is modal, a record on the caller's stack
// outlives it.
int RunFactsDialog(HWND owner, const char* templateName, DLGPROC procedure, FactsDialog& dialog) {
  return DialogBoxParam(ProgramInstance(), templateName, owner, procedure, RecordParam(dialog));
}

BOOL FactsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, ShowOwnFacts showOwn) {
  // The record is looked up first because the help button's id and topic come from it; without a
  // record the message goes straight to the switch.
  if (const FactsDialog* record = FactsDialogRecords::Of(dialog);
      record && DialogHelpMessage(dialog, message, wParam, record->ids->help, record->ids->helpContext))
    return TRUE;
  switch (message) {
    case WM_INITDIALOG: {
      // Take has to come before anything that looks the record up, such as the commands and
      // drawing below.
      const FactsDialog& record = FactsDialogRecords::Take(dialog, lParam);
      showOwn(dialog, record.facts);
      ShowFacts(dialog, record);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const FactsDialog* record = FactsDialogRecords::Of(dialog);
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!record || static_cast<int>(item->CtlID) != record->ids->physicalSize) return FALSE;
      DrawLabel(*item, LabelAlignment::kRight);
      return TRUE;
    }
    case WM_COMMAND: {
      const FactsDialog* record = FactsDialogRecords::Of(dialog);
      // The control's id comes in wParam and its notification code in the high word of lParam.
      return record &&
             Command(dialog, *record, static_cast<int>(wParam), HIWORD(static_cast<std::uintptr_t>(lParam)));
    }
    case WM_DESTROY:
      // This drops only the map entry; the record itself belongs to the caller.
      FactsDialogRecords::Drop(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

// Values above the signed maximum are held at it, so 2^63 shows as 9223372036854775807 and not as
// a negative figure.
std::int64_t SignedFigure(std::uint64_t value) {
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return static_cast<std::int64_t>(value < kLargest ? value : kLargest);
}
