// The image data a TIFF file must hold for a test image, packed as TIFF 6.0 packs samples.
#pragma once

#include <vector>

#include "tests/formats/test_images.h"
#include "tests/support/test_files.h"

// Bits of a stored sample for values of n bits (1, 2, 4 or 8).
int TiffSampleBits(int n);
// The strips of the file: every row (of each colour plane, red first) on its own, or all rows of
// each plane in one strip. Gray and RGB values stand in the top bits of their samples.
std::vector<Bytes> ExpectedTiffStrips(const TestImage& t, bool singleStrip, bool expanded);
