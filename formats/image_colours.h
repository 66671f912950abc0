// The colours that the pixel values of an image stand for, as the bitmap, PCX and TGA files list
// them: a gray ramp, the image's palette, or for RGB images of 3 and 6 bits the colour cube that
// the pixel value (red << 2B) | (green << B) | blue indexes, blue varying fastest.
#pragma once

#include <vector>

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

struct RGBColour {
  BYTE red = 0;
  BYTE green = 0;
  BYTE blue = 0;
};

// Gray: 2^P levels, entry i = i x (255 / (2^P - 1)). Palette: the image's palette. RGB: the cube
// of 2^(P / 3) levels per colour for P <= 8, nothing for deeper images. P = bits x planes.
std::vector<RGBColour> ImageColours(const PDFImage& image);

// The image's own palette (palette images; empty for the others).
std::vector<RGBColour> ImagePalette(const PDFImage& image);
