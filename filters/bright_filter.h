// Brightness and contrast: every gray value, colour component or palette colour through one
// transfer curve.
#pragma once

#include "base/result_code.h"
#include "filters/bright_curve.h"
#include "image/pdf_image.h"

// 2013 for the identity curve. A palette image only changes its palette.
ResultCode BrightFilterPDF(PDFImage& image, const TransferCurve& curve);
