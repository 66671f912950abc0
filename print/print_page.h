// Printing the document: one page with the document image, placed as the print settings say,
// on the default printer. The print dialog's "Start" and the command-line tool's print do this.
#pragma once

#include "platform/kernel/win_types.h"

enum class PrintOutcome {
  kPrinted,
  kNoDocument,  // no complete document image: nothing happens
  kNoPrinter,   // no default printer: nothing happens
  // WIN.INI names a printer that cannot be opened now (a scheduler or printer gone away); the
  // caller says so, as the window and the command-line tool have their own words for it.
  kUnreachable,
  kDeclined,   // the user answered No to 439 or 440
  kRefused,    // too large, too small, or outside the margins (443, 447, 444)
  kCancelled,  // "Abbruch" in the watch box
  kFailed,     // the printer refused or broke off the job (445, 446), or the page could not be drawn
};

// The checks with their messages (owned by owner), then the job with its watch box. The printer
// DC is deleted whatever the outcome.
PrintOutcome PrintDocumentPage(HWND owner);
