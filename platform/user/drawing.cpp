/*
 * Paints the shared pieces of windows and controls and measures text in the system font. Fills in
 * system colours go through FillSys and its index-coded brush, while other colours use a solid
 * brush that is deleted within the same call. DrawPushButtonFrame draws the outline and leaves the
 * inside to DrawRaisedFace, which lays edges over a filled face. Rectangles exclude their right
 * and bottom edges, which is why the last row or column is reached with - 1.
 */
#include "platform/user/drawing.h"

#include <algorithm>

#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/draw_text.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/gdi/text.h"

// By Win32 convention a small number in place of a brush handle means a system colour plus one;
// the one keeps colour 0 from looking like a null handle. No GDI object is made, so there is
// nothing to delete.
HBRUSH SysColorBrush(int colorIndex) {
  return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(colorIndex + 1));
}

void FillSys(HDC dc, const RECT& rect, int colorIndex) { FillRect(dc, &rect, SysColorBrush(colorIndex)); }

void FillColor(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void FrameSys(HDC dc, const RECT& rect, int colorIndex) { FrameRect(dc, &rect, SysColorBrush(colorIndex)); }

void DrawRaisedFace(HDC dc, const RECT& rect, int width, bool pushed) {
  FillSys(dc, rect, COLOR_BTNFACE);
  if (pushed) {
    // Pressed in: the shadow runs along the top and left, one pixel.
    FillSys(dc, RECT{rect.left, rect.top, rect.right, rect.top + 1}, COLOR_BTNSHADOW);
    FillSys(dc, RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, COLOR_BTNSHADOW);
    return;
  }
  // Ring i lies i pixels further in, each drawn over the face colour.
  for (int i = 0; i < width; ++i) {
    const RECT r{rect.left + i, rect.top + i, rect.right - i, rect.bottom - i};
    // The highlight stops one pixel short so that the shadow owns the two corners where they meet:
    // in a 10 by 10 face the top highlight covers x 0 to 8, and the shadow takes column 9.
    FillSys(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, COLOR_BTNHIGHLIGHT);
    FillSys(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, COLOR_BTNHIGHLIGHT);
    FillSys(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, COLOR_BTNSHADOW);
    FillSys(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, COLOR_BTNSHADOW);
  }
}

void DrawPushButtonFrame(HDC dc, const RECT& rect, bool isDefault, bool pushed) {
  const int border = isDefault ? 2 : 1;
  for (int i = 0; i < border; ++i) {
    // The frame's corners are cut off, one pixel each.
    const RECT r{rect.left + i, rect.top + i, rect.right - i, rect.bottom - i};
    FillSys(dc, RECT{r.left + 1, r.top, r.right - 1, r.top + 1}, COLOR_WINDOWFRAME);
    FillSys(dc, RECT{r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, COLOR_WINDOWFRAME);
    FillSys(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, COLOR_WINDOWFRAME);
    FillSys(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, COLOR_WINDOWFRAME);
  }
  // The face starts inside the border, so a default button has a face one pixel smaller on each
  // side.
  DrawRaisedFace(dc, RECT{rect.left + border, rect.top + border, rect.right - border, rect.bottom - border},
                 2, pushed);
}

void DrawArrow(HDC dc, const RECT& rect, Arrow direction, COLORREF color) {
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  const bool vertical = direction == Arrow::kUp || direction == Arrow::kDown;
  // A 17 by 17 rectangle gives (17 - 2) / 3 = 5 rows, the widest 2 * 4 + 1 = 9 pixels. At least
  // one row is drawn however small the rectangle.
  const int span = std::max(1, (std::min(w, h) - 2) / 3);  // rows of the triangle
  const int cx = rect.left + w / 2;
  const int cy = rect.top + h / 2;
  HBRUSH brush = CreateSolidBrush(color);
  for (int i = 0; i < span; ++i) {
    // Row i of the triangle is 2 i + 1 pixels long, the tip first.
    const int tip = vertical ? cy - span / 2 : cx - span / 2;
    RECT line;
    if (vertical) {
      // With span 5 and cy 8, tip is 6: an up arrow runs from its point at 6 to its base at 10, a
      // down arrow has its point at 10 and its base at 6.
      const int y = direction == Arrow::kUp ? tip + i : tip + span - 1 - i;
      line = RECT{cx - i, y, cx + i + 1, y + 1};
    } else {
      const int x = direction == Arrow::kLeft ? tip + i : tip + span - 1 - i;
      line = RECT{x, cy - i, x + 1, cy + i + 1};
    }
    FillRect(dc, &line, brush);
  }
  DeleteObject(brush);
}

// rect is a copy, so changes DrawText makes to it do not reach the caller. The DC's colour and
// background mode are put back afterwards.
int DrawLabel(HDC dc, std::string_view text, RECT rect, UINT format, COLORREF color) {
  const COLORREF oldColor = SetTextColor(dc, color);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const int height = DrawText(dc, text, &rect, format);
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColor);
  return height;
}

// GetTextExtent packs the width in the low word and the height in the high word.
int TextWidth(HDC dc, std::string_view text) { return LOWORD(GetTextExtent(dc, text)); }

std::string WithoutPrefix(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the mark and takes the next character literally: "&Open" gives "Open", "A&&B" gives
    // "A&B". A lone "&" at the very end is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

HDC MeasuringDC() {
  HDC dc = CreateDisplayInfoDC();
  // The font is a stock object, so the caller can delete the DC without selecting the old font
  // back.
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  return dc;
}

int SystemFontHeight() {
  HDC dc = MeasuringDC();
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  DeleteDC(dc);
  return metrics.tmHeight;
}
