// Colour separation: each component of an RGB image, or of a palette image's colours, scaled by its
// share, for instance to extract one colour.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"

// Shares in percent (0..100; others give 2013). All three 100 give 2013; 2043 for gray images. The
// shares act on the components at the image's own depth.
ResultCode ColorSepPDF(PDFImage& image, int red, int green, int blue);
