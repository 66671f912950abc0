#include "dialogs/filters/curve_preview.h"

#include <algorithm>

#include "platform/gdi/gdi.h"

namespace {

constexpr int kUnits = 256;
constexpr int kGridStep = 32;
constexpr COLORREF kGridColour = RGB(127, 127, 127);
constexpr COLORREF kCurveColour = RGB(255, 0, 0);

// Curve values lie far outside the graph with a steep contrast (up to some 250000). Outside it
// one unit beyond either edge draws the same pixels, and keeps a step from walking a line of a
// hundred thousand invisible pixels on every change of a slider.
int Visible(int value) { return std::clamp(value, -1, kUnits); }

void DrawGrid(HDC dc) {
  for (int x = kGridStep; x < kUnits; x += kGridStep) {
    MoveTo(dc, x, 0);
    LineTo(dc, x, kUnits);
  }
  for (int y = kGridStep - 1; y < kUnits - 1; y += kGridStep) {
    MoveTo(dc, 0, y);
    LineTo(dc, kUnits, y);
  }
}

// From (0, curve[0]) along each level, and up or down at each input where the curve changes;
// each line ends short of its end point, so a tick of one unit closes the last level.
void DrawStaircase(HDC dc, const TransferCurve& curve) {
  int height = Visible(curve[0]);
  MoveTo(dc, 0, height);
  for (int x = 1; x < kUnits; ++x) {
    const int value = Visible(curve[static_cast<std::size_t>(x)]);
    if (value == height && x != kUnits - 1) continue;
    LineTo(dc, x, height);
    LineTo(dc, x, value);
    height = value;
  }
  LineTo(dc, kUnits - 1, height + 1);
}

}  // namespace

void DrawCurvePreview(HDC dc, const RECT& area, const TransferCurve& curve) {
  HGDIOBJ previousPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, area.left, area.top, area.right, area.bottom);
  const RECT inner{area.left + 2, area.top + 2, area.right - 2, area.bottom - 2};
  if (inner.right > inner.left && inner.bottom > inner.top) {
    IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExt(dc, kUnits, kUnits);
    SetViewportExt(dc, inner.right - inner.left, -(inner.bottom - inner.top));
    // Output 0 on the lowest row inside (a curve at 0 would lie on the clipped row below it
    // otherwise); pens of width 0 are one pixel wide at any scale.
    SetViewportOrg(dc, inner.left, inner.bottom - 1);
    HPEN grid = CreatePen(PS_SOLID, 0, kGridColour);
    HPEN red = CreatePen(PS_SOLID, 0, kCurveColour);
    SelectObject(dc, grid);
    DrawGrid(dc);
    SelectObject(dc, red);
    DrawStaircase(dc, curve);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(grid);
    DeleteObject(red);
    SetMapMode(dc, MM_TEXT);
  }
  SelectObject(dc, previousBrush);
  SelectObject(dc, previousPen);
}
