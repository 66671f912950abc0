/*
 * Runs one filter engine on the document's image and moves the document on by a step if it
 * succeeds. The save question comes first and is the only way out before anything changes. The
 * wait cursor, provisional title, watch box and progress hooks are then set up around the engine
 * call and undone on success and failure alike. The result code decides in between whether the
 * display and document state are updated or a message is shown.
 */
#include "dialogs/filters/filter_start.h"

#include "base/progress.h"
#include "display/display_build.h"
#include "document/cursors.h"
#include "document/document_files.h"
#include "document/document_title.h"
#include "document/overview_window.h"
#include "filters/filter_engines.h"
#include "filters/filter_settings.h"
#include "filters/palette_substitution.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "shell/document_state.h"
#include "shell/result_messages.h"
#include "shell/shell_state.h"
#include "shell/unsaved_result.h"
#include "shell/watch_box.h"

namespace {

constexpr int kPhaseStep = 10;

// Palette substitution reports its counting, computing and replacing phases under texts of their
// own.
void ShowPalettePhase(UINT textNumber) { SetProgressFormat(textNumber, kPhaseStep); }

}  // namespace

BOOL StartFilter(HWND dialog, FilterKind kind) {
  if (!ConfirmSave(dialog)) return FALSE;
  DocumentState& document = Document();
  PDFImage& image = document.image;
  HCURSOR previous = SetCursor(Cursors().wait);
  // At step 2 the title shows 3 during the run; the last title call shows 3 after success, or 2
  // again after a failure.
  SetDocumentTitle(document.documentName, document.step + 1);
  OpenWatchBox(dialog, kFilterOperationText);
  ShowPleaseWait();
  ResetProgressFormat();
  SetFilterProgressProc(WatchProgress);
  SetPalettePhaseHook(ShowPalettePhase);
  const ResultCode r = RunFilterEngine(kind, image, ProgramFilterSettings());
  // Both hooks are put back before the result is looked at, so neither outcome leaves progress
  // going to a watch box that is closed below.
  SetPalettePhaseHook(nullptr);
  SetFilterProgressProc(DefaultProgress);
  if (r == result::kOk) {
    DropOverview();
    if (ProgramShellSettings().ShowFullView) BuildPDFDisplay(dialog, image);
  }
  CloseWatchBox(dialog);
  // Tested again here so that the message appears only after the watch box has closed.
  if (r != result::kOk) {
    ShowResult(r, image.name, image.name);
  } else {
    document.sourceName = image.name;
    ++document.step;
    // A result that was never saved survives a kill: the next start offers it.
    KeepUnsavedResult();
    InvalidateRect(Shell().mainWindow, nullptr, FALSE);
  }
  SetCursor(previous);
  SetDocumentTitle(document.documentName, document.step);
  // TRUE after a failed run too, so the calling dialog closes either way.
  return TRUE;
}
