// How the bit-plane lines of an image become the rows of a DIB: the bit count, the colour table,
// the information block, and the conversion of lines into rows. The screen, the overview and the
// printer all draw images through DIBs of this form.
#pragma once

#include "image/pdf_image.h"
#include "platform/gdi/dib.h"
#include "platform/kernel/win_types.h"

// The DIB bit count that holds m bits per pixel: 1, 4, 8 or 24.
int DIBBitsFor(int m);

// m = bits x planes, the bits per pixel of the image's lines. The line converters find their
// planes from the width and m, so there is no plane table to set beyond that.
int SetupDIBPlanes(const PDFImage& image);

// Everything the DIB of an image is built from.
struct DIBFormat {
  int m = 0;          // bits per pixel of the image's lines
  int bitCount = 0;   // of the DIB
  int colors = 0;     // colour-table entries: 2^m up to 8 bits, none for 24
  LONG rowBytes = 0;  // one DIB row of the width rounded up to 8 pixels, padded to 4 bytes
};
DIBFormat PDFDIBFormat(const PDFImage& image);

// 2^m entries (blue, green, red, 0): gray ramps, the image's palette, or RGB levels with red
// slowest and blue fastest; nothing for m of 9 and more.
void BuildDIBColorTable(const PDFImage& image, RGBQUAD* table);

// The bytes of an information block: the header and the colour table.
DWORD DIBInfoBytes(const DIBFormat& format);
// A global block with the information header of `height` rows (image size sizeImage, 0 for
// bands) and the colour table; nullptr when memory runs out.
HGLOBAL MakeDIBInfo(const PDFImage& image, int height, DWORD sizeImage);

// Converts image lines firstLine .. firstLine + count - 1 into the top rows of a bottom-up DIB
// of `rows` rows (the first line into the last row in memory), moving the image's buffer window
// as lines require. The lines must be locked. FALSE when a line could not be read.
BOOL FillDIBRows(PDFImage& image, const DIBFormat& format, int firstLine, int count, BYTE* bits, int rows);
