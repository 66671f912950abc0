// The path of PDFToScreen without a display cache: the rectangle's lines are converted into a
// DIB band of a few rows at a time, and each band is drawn as it is full.
#pragma once

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

// The rectangle lies inside the image and the zoom is not 0. Returns 1 when done, 0 when memory
// runs out or a line cannot be read.
int PaintPDFBands(HDC dc, PDFImage& image, int sourceX, int sourceY, int destX, int destY, int width,
                  int height, int zoom);
