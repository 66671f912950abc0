// The TIFF writer: an image as an uncompressed baseline TIFF file with one image file directory
// of 20 entries, in either byte order, as one strip or one strip per row.
#pragma once

#include <string>

#include "base/progress.h"
#include "base/result_code.h"
#include "image/pdf_image.h"

// singleStrip: the whole image (each colour plane of a planar RGB image) is one strip, else every
// row is a strip of its own. motorola: big-endian ("MM"), else little-endian ("II"). expanded:
// RGB images with 8 bits per sample, interleaved; else planar with the image's bits per colour.
// The image must be complete.
ResultCode PDF2TIF(PDFImage& image, const std::string& name, int singleStrip, int motorola, int expanded);

// Called once per row of each colour pass with (row, height); 0 cancels. A planar RGB image is
// written in three passes, red, green and blue; before each the watch box is given the progress
// text of the pass (kTIFFRedPassText and the two after it), so that it says which colour it is at.
void SetTIFFWriterProgressProc(ProgressProc progress);
