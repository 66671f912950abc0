// RGB/gray substitution: a palette image becomes an RGB image or a gray image of a chosen depth.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"

// Target bits (per component for RGB) 1..8 (others give 2013). 2042 for images without palette.
ResultCode Pal2RGBGrayPDF(PDFImage& image, bool toRGB, int bits);
