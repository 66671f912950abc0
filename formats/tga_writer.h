// The TGA writer: an image as an uncompressed TGA file, top row first. Gray images are written
// as black-and-white images (type 3), palette images with a 256-entry colour map (type 1), RGB
// images as true-colour images (type 2) of 16, 24 or 32 bits per pixel.
#pragma once

#include <string>

#include "base/progress.h"
#include "base/result_code.h"
#include "image/pdf_image.h"

// paletteRGB: colour map entries stored red, green, blue (else blue, green, red, the order of
// the TGA file format). expanded: RGB images always in 24 bits per pixel, else 16 bits for up
// to 5 bits per colour and 32 bits above. The image must be complete.
ResultCode PDF2TGA(PDFImage& image, const std::string& name, int paletteRGB, int expanded);

// Called once per row with (row, height); 0 cancels.
void SetTGAWriterProgressProc(ProgressProc progress);
