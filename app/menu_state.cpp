#include "app/menu_state.h"

#include "document/cursors.h"
#include "document/view_state.h"
#include "platform/user/user.h"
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
      {5501, ProgramShellSettings().ShowFullView != 0},
      {5502, view.overviewShown},
      {5503, view.quickViewShown},
  };
  for (const ItemState& item : checked)
    CheckMenuItem(menu, item.id, MF_BYCOMMAND | (item.on ? MF_CHECKED : MF_UNCHECKED));

  const ItemState enabled[] = {
      {1600, d.step >= 1},
      {1700, document},
      {1800, document},
      // Printing comes with the printer's own subsystem; until a printer is known both stay grey.
      {4001, false},
      {4002, false},
      {2100, document && !palette},
      {2200, palette},
      {2300, document},
      {2400, document && !gray},
      {2500, document && !gray},
      {2600, document && !palette},
      {2700, gray},
      {2800, document},
      {5502, document && d.image.dib != nullptr},
      {5503, QuickScanImage().imagePresent},
      {5511, document},
      {5512, document},
      {5513, document},
      {6001, document},
  };
  for (const ItemState& item : enabled)
    EnableMenuItem(menu, item.id, MF_BYCOMMAND | (item.on ? MF_ENABLED : MF_GRAYED));
}
