// Mapping modes: the debug window's character cells and the curve preview's y-up 256 x 256
// graph, with lines one device pixel wide.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/gdi/gdi_test_support.h"

namespace {

// value x numerator / denominator, halves away from zero.
int RoundHalfAway(long long numerator, long long denominator) {
  const long long q = (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
  return static_cast<int>(numerator < 0 ? -q : q);
}

TEST(Mapping, PointsBothWays) {
  UseDisplay(false);
  Canvas canvas(10, 10, PixelFormat::kRgb32);
  HDC dc = canvas.dc();
  // Extents stay 1 x 1 under MM_TEXT; origins apply in any mode.
  EXPECT_EQ(SetWindowExt(dc, 3, 3), static_cast<DWORD>(MAKELONG(1, 1)));
  EXPECT_EQ(SetMapMode(dc, MM_ANISOTROPIC), MM_TEXT);
  SetWindowExt(dc, 3, 4);
  SetViewportExt(dc, 7, -10);
  SetWindowOrg(dc, 1, 2);
  EXPECT_EQ(SetViewportOrg(dc, 5, 100), 0u);
  struct Case {
    POINT logical, device;
  };
  // x: 5 + (lx - 1) x 7 / 3; y: 100 - (ly - 2) x 10 / 4, rounded half away from zero.
  const Case cases[] = {
      {{1, 2}, {5, 100}}, {{2, 3}, {7, 97}}, {{0, 0}, {3, 105}}, {{4, 6}, {12, 90}}, {{-2, -3}, {-2, 113}}};
  for (const Case& c : cases) {
    POINT p = c.logical;
    ASSERT_TRUE(LPtoDP(dc, &p, 1));
    EXPECT_EQ(p.x, c.device.x) << c.logical.x << "," << c.logical.y;
    EXPECT_EQ(p.y, c.device.y) << c.logical.x << "," << c.logical.y;
  }
  POINT back{12, 90};
  ASSERT_TRUE(DPtoLP(dc, &back, 1));
  EXPECT_EQ(back.x, 4);
  EXPECT_EQ(back.y, 6);
  EXPECT_EQ(SetMapMode(dc, 99), 0);
  EXPECT_EQ(SetMapMode(dc, MM_TEXT), MM_ANISOTROPIC);
  POINT p{4, 6};
  LPtoDP(dc, &p, 1);
  EXPECT_EQ(p.x, 5 + 3);  // 1 x 1 again, the origins kept
  EXPECT_EQ(p.y, 100 + 4);
}

// The debug window: one logical unit per character cell of the fixed font, 25 rows ending at
// the bottom of the client area. Text lands at the mapped cell, drawn at the font's own size.
TEST(Mapping, CharacterCellsOfTheDebugWindow) {
  UseDisplay(false);
  const int clientWidth = 200, clientHeight = 300;
  Canvas cells(clientWidth, clientHeight, PixelFormat::kRgb32);
  HDC dc = cells.dc();
  SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  const int cellWidth = metrics.tmMaxCharWidth, cellHeight = metrics.tmHeight + metrics.tmExternalLeading;
  ASSERT_EQ(cellWidth, 8);
  ASSERT_EQ(cellHeight, 16);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExt(dc, 1, 1);
  SetViewportExt(dc, cellWidth, cellHeight);
  SetViewportOrg(dc, 0, clientHeight - 25 * cellHeight);  // above the client area
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(0, 0, 255));
  SetTextColor(dc, RGB(255, 255, 0));
  ASSERT_TRUE(TextOut(dc, 3, 24, "Ok"));
  ASSERT_TRUE(TextOut(dc, 0, 20, "x"));
  // The cell extent in logical units is one per character.
  EXPECT_EQ(LOWORD(GetTextExtent(dc, "Ok")), 2);
  EXPECT_EQ(HIWORD(GetTextExtent(dc, "Ok")), 1);

  // The same text drawn without mapping at the device points the cells map to.
  Canvas plain(clientWidth, clientHeight, PixelFormat::kRgb32);
  SelectObject(plain.dc(), GetStockObject(SYSTEM_FIXED_FONT));
  SetBkColor(plain.dc(), RGB(0, 0, 255));
  SetTextColor(plain.dc(), RGB(255, 255, 0));
  const int originY = clientHeight - 25 * cellHeight;
  TextOut(plain.dc(), 3 * cellWidth, originY + 24 * cellHeight, "Ok");
  TextOut(plain.dc(), 0, originY + 20 * cellHeight, "x");
  EXPECT_TRUE(PixelsAre(cells.surface(), [&](int x, int y) { return plain.surface().Pixel(x, y); }));
  // And the cells are filled: the background covers exactly two cells on the last row.
  for (int x = 0; x < clientWidth; ++x) {
    const bool inside = x >= 24 && x < 40;
    const std::uint32_t pixel = cells.surface().Pixel(x, clientHeight - 1);
    EXPECT_EQ(pixel != 0, inside) << x;
  }
  // The update rectangle in cells.
  POINT corners[2] = {{17, originY + 5 * cellHeight + 3}, {clientWidth, clientHeight}};
  DPtoLP(dc, corners, 2);
  EXPECT_EQ(corners[0].x, 2);
  EXPECT_EQ(corners[0].y, 5);
  EXPECT_EQ(corners[1].x, 25);
  EXPECT_EQ(corners[1].y, 25);
}

// The curve preview: a black frame, white inside, clipped to the rectangle inset by 2, where
// logical 0 .. 256 with y upwards spans the inner rectangle. Grid lines in grey and the curve
// in red are one device pixel wide, also where a logical unit is more than two pixels wide.
TEST(Mapping, TheCurvePreviewGraph) {
  UseDisplay(false);
  const RECT item{0, 0, 604, 94};
  const RECT inner{2, 2, 602, 92};
  const int w = inner.right - inner.left, h = inner.bottom - inner.top;
  Canvas canvas(item.right + 4, item.bottom + 4, PixelFormat::kRgb32);
  HDC dc = canvas.dc();
  FrameRect(dc, &item, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  const RECT white{1, 1, item.right - 1, item.bottom - 1};
  FillRect(dc, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExt(dc, 256, 256);
  SetViewportExt(dc, w, -h);
  SetViewportOrg(dc, inner.left, inner.bottom);

  HPEN gray = CreatePen(PS_SOLID, 0, RGB(127, 127, 127));
  HPEN red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
  HGDIOBJ previous = SelectObject(dc, gray);
  for (int x = 32; x <= 224; x += 32) {
    MoveTo(dc, x, 0);
    LineTo(dc, x, 256);
  }
  for (int y = 223; y >= 31; y -= 32) {
    MoveTo(dc, 0, y);
    LineTo(dc, 256, y);
  }
  // A curve of one step: 64 below x = 128, 192 from there on.
  SelectObject(dc, red);
  MoveTo(dc, 0, 64);
  LineTo(dc, 128, 64);
  LineTo(dc, 128, 192);
  LineTo(dc, 255, 192);
  LineTo(dc, 255, 193);
  SelectObject(dc, previous);
  DeleteObject(gray);
  DeleteObject(red);

  const auto dx = [&](int x) { return inner.left + RoundHalfAway(static_cast<long long>(x) * w, 256); };
  const auto dy = [&](int y) { return inner.bottom - RoundHalfAway(static_cast<long long>(y) * h, 256); };
  // A segment covers its start pixel up to, not including, its end pixel.
  std::set<std::pair<int, int>> grayPixels, redPixels;
  const auto segment = [](std::set<std::pair<int, int>>& pixels, int x0, int y0, int x1, int y1) {
    const int sx = (x1 > x0) - (x1 < x0), sy = (y1 > y0) - (y1 < y0);
    for (int x = x0, y = y0; x != x1 || y != y1; x += sx, y += sy) pixels.emplace(x, y);
  };
  for (int x = 32; x <= 224; x += 32) segment(grayPixels, dx(x), dy(0), dx(x), dy(256));
  for (int y = 223; y >= 31; y -= 32) segment(grayPixels, dx(0), dy(y), dx(256), dy(y));
  segment(redPixels, dx(0), dy(64), dx(128), dy(64));
  segment(redPixels, dx(128), dy(64), dx(128), dy(192));
  segment(redPixels, dx(128), dy(192), dx(255), dy(192));
  segment(redPixels, dx(255), dy(192), dx(255), dy(193));

  const auto insideRect = [](int x, int y, const RECT& r) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  };
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) -> std::uint32_t {
    if (!insideRect(x, y, item)) return 0;
    if (!insideRect(x, y, white)) return 0;  // the frame
    if (insideRect(x, y, inner) && redPixels.count({x, y})) return Rgb(255, 0, 0);
    if (insideRect(x, y, inner) && grayPixels.count({x, y})) return Rgb(127, 127, 127);
    return Rgb(255, 255, 255);
  }));
}

// Lines leave out their end point and walk the pixels nearest the ideal line.
TEST(Lines, EndPointsAndSlopes) {
  UseDisplay(false);
  Canvas canvas(12, 8, PixelFormat::kRgb32);
  SelectObject(canvas.dc(), GetStockObject(WHITE_PEN));
  MoveTo(canvas.dc(), 1, 1);
  LineTo(canvas.dc(), 9, 5);  // slope 1/2
  LineTo(canvas.dc(), 9, 5);  // nothing
  MoveTo(canvas.dc(), 11, 7);
  LineTo(canvas.dc(), 8, 4);  // diagonal, upwards to the left
  const std::set<std::pair<int, int>> expected = {{1, 1}, {2, 1}, {3, 2},  {4, 2},  {5, 3}, {6, 3},
                                                  {7, 4}, {8, 4}, {11, 7}, {10, 6}, {9, 5}};
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) {
    return expected.count({x, y}) ? 0x00FFFFFFu : 0u;
  }));
  POINT previous{};
  MoveToEx(canvas.dc(), 3, 3, &previous);
  EXPECT_EQ(previous.x, 8);
  EXPECT_EQ(previous.y, 4);
}

}  // namespace
