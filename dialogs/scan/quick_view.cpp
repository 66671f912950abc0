#include "dialogs/scan/quick_view.h"

#include "dialogs/scan/quick_mark.h"
#include "dialogs/scan/scan_dialog_window.h"
#include "display/pdf_display.h"
#include "document/side_window.h"
#include "document/view_state.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "scan/quick_scan.h"
#include "shell/shell_state.h"

namespace {

struct QuickView {
  RubberBand mark;  // quick-scan image pixels
  RECT grip{};
  POINT mouse{};  // where the mouse was last seen in the window
};

QuickView& TheView() {
  static QuickView view;
  return view;
}

void SetMark(const RECT& mark) {
  QuickView& v = TheView();
  v.mark.r = mark;
  v.grip = GripOf(mark);
}

void SetCursorAt(POINT point) { SetCursor(CursorOf(EdgesAt(TheView().grip, point))); }

// The mark as the full-scan area says it is now, drawn again if it was shown.
void MarkTheArea(HWND dialog) {
  HDC dc = GetDC(dialog);
  RubberBand& mark = TheView().mark;
  const bool shown = mark.shown;
  RemoveBand(dc, mark);
  SetMark(MarkOfFullArea());
  if (shown) ShowBand(dc, mark);
  ReleaseDC(dialog, dc);
}

// The mark into the full-scan area, unless it is what the area gives already: moving between
// inches and pixels each time the window loses the activation, or the mouse goes down on the
// mark without moving it, would let the area drift.
void AreaOfTheMark() {
  const RECT& mark = TheView().mark.r;
  const RECT area = MarkOfFullArea();
  if (mark.left == area.left && mark.top == area.top && mark.right == area.right &&
      mark.bottom == area.bottom)
    return;
  if (MarkIntoFullArea(mark)) ShowScanDialogValues();
}

void PaintQuickView(HWND dialog) {
  PDFImage& image = QuickScanImage().image;
  PaintSideWindow(dialog, TheView().mark, image.state == kPDFComplete, [&](HDC dc, const RECT& r) {
    PDFToScreen(dc, image, r.left, r.top, r.left, r.top, r.right - r.left, r.bottom - r.top, 1);
  });
}

// Follows the mouse with the edges the press took (or with the whole mark) until the button comes
// up, writing the mark into the full-scan area at each step that changed it.
void DragMark(HWND dialog, POINT at) {
  QuickView& v = TheView();
  RubberBand& mark = v.mark;
  MarkEdges edges = EdgesAt(v.grip, at);
  const bool whole = edges.None();
  RECT client;
  GetClientRect(dialog, &client);
  HDC dc = GetDC(dialog);
  RemoveBand(dc, mark);
  if (!whole) MoveEdges(mark.r, edges, at);
  ShowBand(dc, mark);
  POINT last = at;
  v.mouse = FollowMouse(dialog, at, [&](POINT point) {
    RemoveBand(dc, mark);
    if (whole)
      mark.r = ShiftedWithin(mark.r, point.x - last.x, point.y - last.y, client);
    else
      MoveEdges(mark.r, edges, point);
    last = point;
    ShowBand(dc, mark);
    AreaOfTheMark();
  });
  ReleaseDC(dialog, dc);
  v.grip = GripOf(mark.r);
  SetCursorAt(v.mouse);
}

void MouseAt(POINT at) {
  TheView().mouse = at;
  SetCursorAt(at);
}

void Press(HWND dialog, POINT at) {
  TheView().mouse = at;
  DragMark(dialog, at);
}

SideWindow QuickViewWindow() {
  return SideWindow{Shell().quickView,
                    MainView().quickViewShown,
                    ProgramShellSettings().QuickViewWindow,
                    kShowQuickViewCommand,
                    PaintQuickView,
                    MouseAt,
                    Press};
}

// The window as large as the image with its caption and borders; without a saved place at the
// screen's right edge, at the top.
void OpenTheView(HWND dialog) {
  const PDFImage& image = QuickScanImage().image;
  OpenSideWindow(dialog, QuickViewWindow(), POINT{GetSystemMetrics(SM_CXSCREEN), 0},
                 image.width + 2 * GetSystemMetrics(SM_CXBORDER),
                 image.height + GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION));
  QuickView& v = TheView();
  v.mouse = POINT{};
  v.mark.shown = false;
  SetMark(MarkOfFullArea());
}

}  // namespace

bool QuickViewOpen() { return IsWindow(Shell().quickView); }

void UpdateOverviewButton() { EnableOverviewButton(QuickScanImage().imagePresent && !QuickViewOpen()); }

void OpenQuickView() {
  if (!QuickScanImage().imagePresent || QuickViewOpen()) return;
  HWND view = CreateDialog(Shell().instance, "QuickViewBox", Shell().mainWindow,
                           MakeProcInstance(QUICKVIEWDLGPROC, Shell().instance));
  if (!view) return;
  Shell().quickView = view;
  ShowWindow(view, SW_SHOWNOACTIVATE);
  UpdateOverviewButton();
}

void CloseQuickView() {
  if (QuickViewOpen()) DestroyWindow(Shell().quickView);
}

BOOL QUICKVIEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The main window's keys (scrolling, zoom, Esc) work while the quick view has the focus.
  if (PassKeysToMainWindow(message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      OpenTheView(dialog);
      // No control takes the focus: the window opens without the activation.
      return FALSE;
    case WM_ACTIVATE:
      if (LOWORD(static_cast<std::uintptr_t>(wParam)) == WA_INACTIVE)
        AreaOfTheMark();
      else
        MarkTheArea(dialog);
      return FALSE;
    case WM_DESTROY:
      CloseSideWindow(dialog, QuickViewWindow());
      UpdateOverviewButton();
      return FALSE;
    default:
      return SideWindowMessage(dialog, message, lParam, QuickViewWindow());
  }
}
