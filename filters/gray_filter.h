// The gray filter: an RGB image becomes a gray image of 8 bits by a weighted mean of its
// components; a palette image keeps its pixels and gets a gray palette.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"

// Weights in percent (0..100; others give 2013). All weights 0 give black. 2043 for gray images.
ResultCode GrayFilterPDF(PDFImage& image, int red, int green, int blue);
