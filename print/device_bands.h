// Inside PDFToDevice: the path without a usable display cache, which converts the image's lines
// into a DIB band of a few rows at a time and draws each band as it is full.
#pragma once

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

// The destination and source rectangles as PDFToDevice has cut them (sw, sh, dw, dh at least 1).
struct DeviceRects {
  int dx, dy, dw, dh;
  int sx, sy, sw, sh;
  bool scaled() const { return dw != sw || dh != sh; }
};

// Band rows are rows of the page: each takes the source line that the stretch rule gives its
// row, so that a page drawn in bands has exactly the rows and columns of one drawn at once.
// dibToDevice: the printer takes DIBs (else each band goes through a device bitmap).
int PrintPDFBands(HDC dc, PDFImage& image, const DeviceRects& r, bool dibToDevice);
