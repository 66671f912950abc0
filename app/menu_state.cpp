/*
 * Recomputes the menu's check marks and greying from the current state on each call and keeps
 * nothing of its own. Two tables are filled from the view, the document, the printer record, the
 * quick-scan image and the filter engines' answers, and one loop over each applies it to the menu.
 */
#include "app/menu_state.h"

#include "document/cursors.h"
#include "document/view_state.h"
#include "filters/filter_frame.h"
#include "platform/user/user.h"
#include "print/printer_access.h"
#include "resources/app_ids.h"
#include "scan/quick_scan.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"

namespace {

struct ItemState {
  UINT id;
  bool on;
};

// A filter is offered for the document's image exactly when its engine takes the image.
bool Offered(FilterKind kind) {
  const DocumentState& d = Document();
  // The name is tested first, so without a document no engine is asked and each filter item is
  // greyed.
  return !d.documentName.empty() && AcceptImage(kind, d.image) == result::kOk;
}

}  // namespace

void UpdateMenuState(HMENU menu) {
  const ViewState& view = MainView();
  if (view.helpMode) SetCursor(Cursors().help);
  const DocumentState& d = Document();
  // A document counts as present by its name, not by its pixels, which is why the overview item
  // below also tests the bitmap pointer.
  const bool document = !d.documentName.empty();

  // The overview and quick view items stand in both tables: check mark and greying are separate
  // states, so an item can be checked and greyed at once.
  const ItemState checked[] = {
      {kShowFileCommand, ProgramShellSettings().ShowFullView != 0},
      {kShowOverviewCommand, view.overviewShown},
      {kShowQuickViewCommand, view.quickViewShown},
  };
  for (const ItemState& item : checked)
    CheckMenuItem(menu, item.id, MF_BYCOMMAND | (item.on ? MF_CHECKED : MF_UNCHECKED));

  const ItemState enabled[] = {
      {kSaveCommand, d.step >= 1},
      {kSaveAsCommand, document},
      {kDiscardCommand, document},
      // What the last look at the default printer found (on creation and when it changed).
      {kPrintCommand, document && Printer().canDoBitmaps},
      {kPrinterSetupCommand, Printer().hasSetup},
      {kPaletteSubstitutionCommand, Offered(FilterKind::kPalette)},
      {kRGBGraySubstitutionCommand, Offered(FilterKind::kPal2RGBGray)},
      {kColourDepthCommand, Offered(FilterKind::kColourDepth)},
      {kGrayFilterCommand, Offered(FilterKind::kGray)},
      {kColourSeparationCommand, Offered(FilterKind::kColourSeparation)},
      {kMatrixFilterCommand, Offered(FilterKind::kMatrix)},
      {kHalftoneFilterCommand, Offered(FilterKind::kHalftone)},
      {kBrightnessContrastCommand, Offered(FilterKind::kBright)},
      {kShowOverviewCommand, document && d.image.dib != nullptr},
      {kShowQuickViewCommand, QuickScanImage().imagePresent},
      {kZoomInCommand, document},
      {kZoomOutCommand, document},
      {kZoomNormalCommand, document},
      {kImageInfoCommand, document},
  };
  for (const ItemState& item : enabled)
    EnableMenuItem(menu, item.id, MF_BYCOMMAND | (item.on ? MF_ENABLED : MF_GRAYED));
}
