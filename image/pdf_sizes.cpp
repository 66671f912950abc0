/*
 * Derives colour counts and line sizes from an image's header fields, separately for lines in
 * memory and lines in the file.
 */
#include "image/line_packing.h"
#include "image/pdf_image.h"

DWORD PDFColors(const PDFImage& image) { return DWORD{1} << (image.bits * image.planes); }

int PDFStorageBits(const PDFImage& image) {
  if (image.bits <= 2) return image.bits;
  return image.bits <= 4 ? 4 : 8;
}

int PDFRowBytes(const PDFImage& image) { return PlaneBytes(image.width); }

LONG PDFLineBytes(const PDFImage& image) {
  return static_cast<LONG>(image.bits) * image.planes * PDFRowBytes(image);
}

LONG PDFImageBytes(const PDFImage& image) { return image.height * PDFLineBytes(image); }

// Width 10 at 3 bits takes 4 x 2 = 8 bytes, as the width rounds up to 16 pixels.
int PDFFileRowBytes(const PDFImage& image) { return PDFStorageBits(image) * ((image.width + 7) / 8); }

int PDFFileLineBytes(const PDFImage& image) { return image.planes * PDFFileRowBytes(image); }
