// The halftone filter: a gray image of 2 to 8 bits becomes black and white (1 bit per pixel) by one
// of four ordered dithers or one of two error diffusions.
#pragma once

#include <array>

#include "base/result_code.h"
#include "image/pdf_image.h"

enum HalftoneAlgorithm {
  kBayer = 0,
  kNetScreen = 1,
  kBlackSpiral = 2,
  kWhiteSpiral = 3,
  kNearMinimumError = 4,
  kWideMinimumError = 5,
};

// The 4 x 4 thresholds of an ordered dither for gray values of the given bits, row by row: rank m
// of the matrix becomes (2^bits - 2) x (1 - m / 15), rounded.
using ThresholdTable = std::array<std::array<int, 4>, 4>;
ThresholdTable MakeThresholdTable(int algorithm, int bits);

// 2041 for images that are not gray, 2013 for a 1-bit image or an algorithm outside 0..5.
ResultCode DitherPDF(PDFImage& image, int algorithm);
