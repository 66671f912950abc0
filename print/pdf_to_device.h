// Drawing an image on a printer page: from the image's display cache when it has one (the cached
// DIB straight to the page, or through a device bitmap when the printer takes no DIBs), else band
// by band from the image's lines.
#pragma once

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

// Draws the source rectangle (sx, sy, sw, sh; cut at the image's edges, the destination shrunk in
// proportion) into the destination rectangle (dx, dy, dw, dh) of the printer DC, by the stretch
// rule of the blits. Returns 1 when done (also when nothing needed drawing), 0 without a DC, for
// an image that is not complete, a printer without RC_BITBLT, a negative source corner, when
// memory runs out (after message 189), a line cannot be read, a drawing call fails, or the job
// was cancelled in the watch box while the bands were drawn.
int PDFToDevice(HDC dc, int dx, int dy, int dw, int dh, PDFImage& image, int sx, int sy, int sw, int sh);
