#include "dialogs/scan/quick_view.h"

#include "dialogs/scan/quick_mark.h"
#include "dialogs/scan/scan_dialog_window.h"
#include "display/pdf_display.h"
#include "document/cursors.h"
#include "document/side_window.h"
#include "document/view_state.h"
#include "document/window_rect.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "scan/quick_scan.h"
#include "shell/shell_state.h"

namespace {

struct QuickView {
  RECT mark{};  // quick-scan image pixels
  RECT grip{};
  bool markShown = false;  // drawn by inverting: drawing it again removes it
  POINT mouse{};           // where the mouse was last seen in the window
};

QuickView& TheView() {
  static QuickView view;
  return view;
}

void InvertMark(HDC dc) {
  QuickView& v = TheView();
  InvertOutline(dc, v.mark);
  v.markShown = !v.markShown;
}

void RemoveMark(HDC dc) {
  if (TheView().markShown) InvertMark(dc);
}

void DrawMark(HDC dc) {
  if (!TheView().markShown) InvertMark(dc);
}

void SetMark(const RECT& mark) {
  QuickView& v = TheView();
  v.mark = mark;
  v.grip = GripOf(mark);
}

void SetCursorAt(POINT point) { SetCursor(CursorOf(EdgesAt(TheView().grip, point))); }

// The mark as the full-scan area says it is now, drawn again if it was shown.
void MarkTheArea(HWND dialog) {
  HDC dc = GetDC(dialog);
  const bool shown = TheView().markShown;
  RemoveMark(dc);
  SetMark(MarkOfFullArea());
  if (shown) DrawMark(dc);
  ReleaseDC(dialog, dc);
}

// The mark into the full-scan area, unless it is what the area gives already: moving between
// inches and pixels each time the window loses the activation, or the mouse goes down on the
// mark without moving it, would let the area drift.
void AreaOfTheMark() {
  const RECT& mark = TheView().mark;
  const RECT area = MarkOfFullArea();
  if (mark.left == area.left && mark.top == area.top && mark.right == area.right &&
      mark.bottom == area.bottom)
    return;
  if (MarkIntoFullArea(mark)) ShowScanDialogValues();
}

void PlaceQuickView(HWND dialog) {
  const PDFImage& image = QuickScanImage().image;
  int cx = image.width + 2 * GetSystemMetrics(SM_CXBORDER);
  int cy = image.height + GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION);
  const RECT saved = ProgramShellSettings().QuickViewWindow;
  // Without a saved place the window goes to the screen's right edge, at the top.
  int x = IsRectEmpty(&saved) ? GetSystemMetrics(SM_CXSCREEN) : saved.left;
  int y = IsRectEmpty(&saved) ? 0 : saved.top;
  ClampWindowRect(x, y, cx, cy);
  SetWindowPos(dialog, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  GetWindowRect(dialog, &ProgramShellSettings().QuickViewWindow);
}

void CheckQuickViewItem(bool shown) {
  CheckMenuItem(GetMenu(Shell().mainWindow), kShowQuickViewCommand,
                MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
}

void PaintQuickView(HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  const RECT& r = paint.rcPaint;
  PDFImage& image = QuickScanImage().image;
  if (image.state == kPDFComplete && !IsRectEmpty(&r)) {
    HCURSOR previous = SetCursor(Cursors().wait);
    RemoveMark(dc);
    // Whole bytes of the 1-bit rows.
    const int left = r.left / 8 * 8;
    const int width = (r.right - left + 7) / 8 * 8;
    PDFToScreen(dc, image, left, r.top, left, r.top, width, r.bottom - r.top, 1);
    DrawMark(dc);
    SetCursor(previous);
  }
  EndPaint(dialog, &paint);
}

// Follows the mouse with the edges the press took (or with the whole mark) until the button comes
// up, writing the mark into the full-scan area at each step that changed it.
void DragMark(HWND dialog, POINT at) {
  QuickView& v = TheView();
  MarkEdges edges = EdgesAt(v.grip, at);
  const bool whole = edges.None();
  RECT client;
  GetClientRect(dialog, &client);
  HDC dc = GetDC(dialog);
  RemoveMark(dc);
  if (!whole) MoveEdges(v.mark, edges, at);
  DrawMark(dc);
  POINT last = at;
  v.mouse = FollowMouse(dialog, at, [&](POINT point) {
    RemoveMark(dc);
    if (whole)
      v.mark = ShiftedWithin(v.mark, point.x - last.x, point.y - last.y, client);
    else
      MoveEdges(v.mark, edges, point);
    last = point;
    DrawMark(dc);
    AreaOfTheMark();
  });
  ReleaseDC(dialog, dc);
  v.grip = GripOf(v.mark);
  SetCursorAt(v.mouse);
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
  QuickView& v = TheView();
  switch (message) {
    case WM_INITDIALOG:
      PlaceQuickView(dialog);
      v.mouse = POINT{};
      v.markShown = false;
      SetMark(MarkOfFullArea());
      MainView().quickViewShown = true;
      CheckQuickViewItem(true);
      // No control takes the focus: the window opens without the activation.
      return FALSE;
    case WM_PAINT:
      PaintQuickView(dialog);
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(static_cast<std::uintptr_t>(wParam)) == WA_INACTIVE)
        AreaOfTheMark();
      else
        MarkTheArea(dialog);
      return FALSE;
    case WM_MOVE:
      GetWindowRect(dialog, &ProgramShellSettings().QuickViewWindow);
      return TRUE;
    case WM_MOUSEMOVE:
      v.mouse = PointFromParam(lParam);
      SetCursorAt(v.mouse);
      return TRUE;
    case WM_SETCURSOR:
      // Over the client area the cursor was set with the mouse move.
      return static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))) == HTCLIENT;
    case WM_LBUTTONDOWN:
      v.mouse = PointFromParam(lParam);
      DragMark(dialog, v.mouse);
      return TRUE;
    case WM_COMMAND:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(dialog);
      return TRUE;
    case WM_DESTROY:
      if (Shell().quickView == dialog) Shell().quickView = nullptr;
      MainView().quickViewShown = false;
      CheckQuickViewItem(false);
      UpdateOverviewButton();
      return FALSE;
    default:
      return FALSE;
  }
}
