#include "app/main_painting.h"

#include <algorithm>

#include "display/pdf_display.h"
#include "display/zoom.h"
#include "document/cursors.h"
#include "document/view_state.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"

namespace {

int RoundDown(int value, int step) { return value / step * step; }
int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

// The image rectangle behind the update rectangle r at the zoom.
void DrawImagePart(HDC dc, PDFImage& image, const RECT& r, int sx, int sy, int zoom) {
  if (zoom == 1) {
    // Whole bytes of 1-bit rows: the band converters start and end on multiples of 8 pixels.
    const int x0 = RoundDown(sx + r.left, 8);
    const int width = RoundDown(sx + r.right - x0 + 7, 8);
    PDFToScreen(dc, image, x0, sy + r.top, x0 - sx, r.top, width, r.bottom - r.top, 1);
    return;
  }
  SetStretchBltMode(dc, COLORONCOLOR);
  if (zoom > 1) {
    // Whole image pixels: the stretched picture starts and ends on the zoom's grid.
    const int left = RoundDown(r.left, zoom);
    const int top = RoundDown(r.top, zoom);
    const int right = RoundUp(r.right, zoom);
    const int bottom = RoundUp(r.bottom, zoom);
    PDFToScreen(dc, image, sx + r.left / zoom, sy + r.top / zoom, left, top, (right - left) / zoom,
                (bottom - top) / zoom, zoom);
    return;
  }
  // Whole groups of z x z image pixels only: a part group cut off at the image's edge would be
  // stretched into the last screen pixels, and a picture then depended on how it was painted.
  const int z = -zoom;
  const int x = sx + r.left * z;
  const int y = sy + r.top * z;
  const int width = std::min((r.right - r.left) * z, RoundDown(image.width - x, z));
  const int height = std::min((r.bottom - r.top) * z, RoundDown(image.height - y, z));
  PDFToScreen(dc, image, x, y, r.left, r.top, width, height, zoom);
}

// What lies beyond the image's right and bottom edges shows the window's background, so that a
// smaller picture never leaves the last one's pixels there.
void ClearBeyondImage(HDC dc, const PDFImage& image, const RECT& r, int sx, int sy, int zoom) {
  HBRUSH background = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  const int right = ZoomedExtent(image.width - sx, zoom);
  const int bottom = ZoomedExtent(image.height - sy, zoom);
  if (r.right > right) {
    const RECT strip{std::max(r.left, right), r.top, r.right, r.bottom};
    FillRect(dc, &strip, background);
  }
  if (r.bottom > bottom) {
    const RECT strip{r.left, std::max(r.top, bottom), r.right, r.bottom};
    FillRect(dc, &strip, background);
  }
}

}  // namespace

void PaintDocument(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  PDFImage& image = Document().image;
  const RECT& r = paint.rcPaint;
  const bool complete = image.state == kPDFComplete;
  if (!ProgramShellSettings().ShowFullView || !complete) {
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(complete ? BLACK_BRUSH : WHITE_BRUSH)));
  } else {
    HCURSOR previous = SetCursor(Cursors().wait);
    const int sx = GetScrollPos(window, SB_HORZ);
    const int sy = GetScrollPos(window, SB_VERT);
    const int zoom = MainView().zoom;
    DrawImagePart(dc, image, r, sx, sy, zoom);
    ClearBeyondImage(dc, image, r, sx, sy, zoom);
    SetCursor(previous);
  }
  EndPaint(window, &paint);
}
