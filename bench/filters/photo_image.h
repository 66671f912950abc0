// A photo-like test image for the filter benchmarks: smooth shapes and gradients with a little
// grain, so that colours repeat unevenly as they do in a scan, and the same at every run.
#pragma once

#include "image/pdf_image.h"

// The 8-bit value of colour group g (0 blue, 1 green, 2 red) of pixel (x, y).
int PhotoValue(int x, int y, int group);

// A complete image through the image store: RGB of 8 bits per colour, or gray of 8 bits (the
// green group). name empty makes it a temporary image.
PDFImage MakePhotoImage(int width, int height, bool rgb, const char* name = "");
