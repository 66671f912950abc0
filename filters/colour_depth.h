// Colour depth: the number of bits per component of any image. RGB and gray images drop low bits or
// are expanded by bit replication; a palette image has its colours reduced and merged and its
// palette shrunk.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"

// Target bits per component 1..8 (others give 2013). 2013 when an RGB or gray image has that
// depth already.
ResultCode ColorDepthPDF(PDFImage& image, int bits);
