#include "document/unsaved_results.h"

#include <optional>

#include "document/document_files.h"
#include "document/document_title.h"
#include "document/view_state.h"
#include "document/zoom_scrolling.h"
#include "formats/image_formats.h"
#include "platform/kernel/files.h"
#include "platform/kernel/process_files.h"
#include "platform/user/user.h"
#include "resources/document_ids.h"
#include "shell/document_state.h"
#include "shell/message_boxes.h"
#include "shell/result_messages.h"
#include "shell/shell_state.h"

namespace {

// The leftover as the document: a temporary image again, one step from its original.
bool OpenUnsavedResult(const Leftover& leftover) {
  HWND main = Shell().mainWindow;
  DocumentState& document = Document();
  CloseDocument(FALSE);
  document.sourceName = leftover.path;
  const ResultCode r = FormatOfIndex(kFormatPDF)->read(document.image, leftover.path);
  if (r != result::kOk) {
    ShowResult(r, leftover.path, document.image.bufferFileName);
    ClosePDF(document.image);
    return false;
  }
  document.image.isTemporary = 1;
  document.documentName = leftover.documentName;
  // A scan's name is still the program's: "Speichern" asks before it replaces a file of it.
  document.nameFromProgram = leftover.documentName == ScannedDocumentName();
  document.step = 1;
  PrepareDocumentDisplay(main);
  MainView().zoom = 1;
  FitWindowToImage(main);
  InvalidateRect(main, nullptr, FALSE);
  SetDocumentTitle(document.documentName, document.step);
  return true;
}

}  // namespace

void OfferUnsavedResults() {
  std::optional<Leftover> chosen;
  RemoveLeftoverFiles([&chosen](const Leftover& leftover) {
    if (chosen) return LeftoverChoice::kKeep;
    if (AskYesNo(Shell().mainWindow, kUnsavedResultText, leftover.documentName) != IDYES)
      return LeftoverChoice::kDiscard;
    chosen = leftover;
    return LeftoverChoice::kClaim;
  });
  // Opened once the choice is made: the file is this run's by then, and goes when it cannot be
  // opened.
  if (chosen && !OpenUnsavedResult(*chosen)) RemoveFile(chosen->path);
}
