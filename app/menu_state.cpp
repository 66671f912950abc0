#include "app/menu_state.h"

#include "document/cursors.h"
#include "document/view_state.h"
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

}  // namespace

void UpdateMenuState(HMENU menu) {
  const ViewState& view = MainView();
  if (view.helpMode) SetCursor(Cursors().help);
  const DocumentState& d = Document();
  const bool document = !d.documentName.empty();
  const bool palette = document && d.image.type == kImagePalette;
  const bool gray = document && d.image.type == kImageGray;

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
      {kPaletteSubstitutionCommand, document && !palette},
      {kRGBGraySubstitutionCommand, palette},
      {kColourDepthCommand, document},
      {kGrayFilterCommand, document && !gray},
      {kColourSeparationCommand, document && !gray},
      {kMatrixFilterCommand, document && !palette},
      {kHalftoneFilterCommand, gray},
      {kBrightnessContrastCommand, document},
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
