// The matrix filter: an RGB or gray image convolved with a 3 x 3 integer kernel, divided by a
// denominator, raised by a brightness boost; with the twelve kernels the dialog offers.
#pragma once

#include <span>

#include "base/result_code.h"
#include "filters/filter_settings.h"
#include "image/pdf_image.h"

constexpr int kMatrixPresetCount = 12;
// The presets in the order of the dialog's list; their names are the texts from
// kMatrixIdentityText on, split at "|".
std::span<const MatrixRecord, kMatrixPresetCount> MatrixPresets();

// The coefficients the engine takes: the dialog's fields go to 14, but 14 makes the engine refuse.
constexpr int kMatrixEngineLimit = 13;

// 2040 for a boost above 100, a denominator below 1, or a coefficient outside -13..13, which is then
// set to 0 in the record (the first such, row by row); 2045 for palette images. The kernel is applied
// as written: coefficient 0 weights the pixel above and to the left.
ResultCode MatrixFilterPDF(PDFImage& image, MatrixRecord& matrix);
