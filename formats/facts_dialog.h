// What the file and the image information dialogs share: the resolution, the physical size line
// (an owner-drawn button that cycles the length unit when clicked), width and height, the
// colours, and the buttons.
#pragma once

#include <cstdint>
#include <string>

#include "formats/dialog_records.h"
#include "formats/facts_reading.h"
#include "platform/kernel/win_types.h"
#include "platform/user/dialog.h"

struct FactsIds {
  int resolution;
  int physicalSize;
  int dimensions;
  int colours;
  int help;
  DWORD helpContext;
};

struct FactsDialog {
  const FactsIds* ids;
  FileFacts facts;
};

using FactsDialogRecords = DialogRecords<FactsDialog>;

// Runs the dialog of that template on the record; the result is 1 for OK, 0 for Cancel.
int RunFactsDialog(HWND owner, const char* templateName, DLGPROC procedure, FactsDialog& dialog);

// The procedure both dialogs run; showOwn fills the fields that only the one dialog has.
using ShowOwnFacts = void (*)(HWND dialog, const FileFacts& facts);
BOOL FactsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, ShowOwnFacts showOwn);

// A figure of the facts, which are unsigned, as the signed figure "%ld" shows.
std::int64_t SignedFigure(std::uint64_t value);
