// The bitmap reader: an uncompressed bitmap file of 1, 4, 8 or 24 bits per pixel, with either
// header, into a new image in a temporary PDF file.
#pragma once

#include <string>

#include "base/progress.h"
#include "base/result_code.h"
#include "image/pdf_image.h"

// image must be free (state 0). On success it is complete; on failure nothing stays open and
// the result is an image-store code (1 open, 3 read, 8 memory, 10 format, 12 cancelled, or a
// code of CreatePDF or FillPDF).
ResultCode BMP2PDF(PDFImage& image, const std::string& name);

// Called once per line read with (line, height); 0 cancels.
void SetBMPReaderProgressProc(ProgressProc progress);
