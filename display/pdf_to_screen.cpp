// Drawing an image rectangle on the screen, from the display cache when there is one.
#include <algorithm>

#include "display/dib_utilities.h"
#include "display/pdf_display.h"
#include "display/screen_bands.h"
#include "display/selected_palette.h"
#include "display/zoom.h"
#include "platform/gdi/raster_ops.h"
#include "platform/kernel/debug_print.h"

// Tries the device bitmap first, then the DIB, and falls back to bands read from the image's
// lines. The cached paths need the logical palette as well.
int PDFToScreen(HDC dc, PDFImage& image, int sourceX, int sourceY, int destX, int destY, int width,
                int height, int zoom) {
  if (!dc || image.state != kPDFComplete || sourceX < 0 || sourceY < 0) return 0;
  // Cutting happens in image pixels before zooming: with an image 100 wide and sourceX = 80, a
  // width of 50 becomes 20. A source corner past the edge leaves nothing and counts as done.
  width = std::min(width, image.width - sourceX);
  height = std::min(height, image.height - sourceY);
  if (width <= 0 || height <= 0 || zoom == 0) return 1;
  // A reduction drops the remainder, so 100 pixels at zoom -3 cover 33.
  const int destWidth = ZoomedExtent(width, zoom);
  const int destHeight = ZoomedExtent(height, zoom);

  if (image.logicalPalette && image.ddb) {
    DebugPrint("PDFToScreen DDB direkt...\n");
    // Must stay alive through the drawing call, which maps colours by the palette selected in the
    // DC.
    const SelectedPalette selected(dc, image.logicalPalette);
    if (zoom == 1) {
      DrawBitmap(dc, destX, destY, width, height, image.ddb, sourceX, sourceY, SRCCOPY);
    } else {
      StretchBitmap(dc, destX, destY, destWidth, destHeight, image.ddb, sourceX, sourceY, width, height,
                    SRCCOPY);
    }
    return 1;
  }
  if (image.logicalPalette && image.dib) {
    DebugPrint("PDFToScreen DIB direkt...\n");
    const SelectedPalette selected(dc, image.logicalPalette);
    if (zoom == 1) {
      DrawDIB(dc, destX, destY, width, height, image.dib, sourceX, sourceY, DIB_RGB_COLORS);
    } else {
      StretchDIB(dc, destX, destY, destWidth, destHeight, image.dib, sourceX, sourceY, width, height,
                 DIB_RGB_COLORS);
    }
    return 1;
  }
  return PaintPDFBands(dc, image, sourceX, sourceY, destX, destY, width, height, zoom);
}
