/*
 * Runs the two scans and brings windows, title and document state in line with the result. Both
 * show the wait cursor during the scan and put the previous one back at the end.
 */
#include "dialogs/scan/scan_buttons.h"

#include <string>

#include "base/options.h"
#include "dialogs/scan/quick_view.h"
#include "document/cursors.h"
#include "document/document_files.h"
#include "document/document_title.h"
#include "document/view_state.h"
#include "document/zoom_scrolling.h"
#include "platform/user/user.h"
#include "scan/full_scan.h"
#include "scan/quick_scan.h"
#include "scan/scan_field_rules.h"
#include "scan/scan_settings.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "shell/unsaved_result.h"

void RunQuickScan(HWND dialog) {
  HCURSOR previous = SetCursor(Cursors().wait);
  // The view paints from the quick-scan image, so it has to go before the image is released.
  CloseQuickView();
  if (QuickScanImage().imagePresent) ReleaseQuickScanImage();
  QuickScan(dialog);
  if (QuickScanImage().imagePresent) {
    // A copy, so that storing one part of the full-scan area cannot alter a value still to be
    // read.
    const ScanSettings quick = ProgramScanSettings();
    SetFullArea(AreaPart::kOffsetX, quick.quickOffsetX);
    SetFullArea(AreaPart::kOffsetY, quick.quickOffsetY);
    SetFullArea(AreaPart::kWidth, quick.quickWidth);
    SetFullArea(AreaPart::kHeight, quick.quickHeight);
    OpenQuickView();
  }
  SetCursor(previous);
}

BOOL RunFullScan(HWND dialog) {
  if (!ConfirmSave(dialog)) return FALSE;
  DocumentState& document = Document();
  const std::string scanned = ScannedDocumentName();
  // The title shows the new name during the scan. The document's own name changes only after a
  // complete scan, so the call at the end restores the old title otherwise.
  SetDocumentTitle(scanned, 1);
  HCURSOR previous = SetCursor(Cursors().wait);
  BOOL end = FALSE;
  if (FullScan(dialog)) {
    // FullScan can succeed without a complete image. The window is still refitted then, but name
    // and step stay and the dialog remains open.
    const bool complete = document.image.state == kPDFComplete;
    if (complete) {
      document.documentName = scanned;
      document.nameFromProgram = true;
      document.step = 1;
      // A scan that was never saved survives a kill: the next start offers it.
      KeepUnsavedResult();
      PrepareDocumentDisplay(dialog);
    }
    HWND main = Shell().mainWindow;
    MainView().zoom = 1;
    FitWindowToImage(main);
    InvalidateRect(main, nullptr, FALSE);
    if (complete) {
      if (ProgramOptions().CloseViewAfterFullScan) CloseQuickView();
      end = ProgramOptions().CloseMenuAfterFullScan != 0;
    }
  }
  SetDocumentTitle(document.documentName, document.step);
  SetCursor(previous);
  return end;
}
