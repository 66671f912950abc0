// The PCX writer: an image of at most 8 bits per pixel as a run-length coded PCX file of
// version 5, 1 bit in one or four planes, or 8 bits in one plane with a 256-colour palette.
#pragma once

#include <string>

#include "base/progress.h"
#include "base/result_code.h"
#include "image/pdf_image.h"

// The image must be complete; 1032 for more than 8 bits per pixel.
ResultCode PDF2PCX(PDFImage& image, const std::string& name);

// Called once per row written with (row, height); 0 cancels.
void SetPCXWriterProgressProc(ProgressProc progress);
