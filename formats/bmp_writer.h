// The bitmap writer: an image as an uncompressed bottom-up bitmap file of 1, 4, 8 or 24 bits per
// pixel, with the OS/2 core header ("BMP") or the Windows information header ("DIB").
#pragma once

#include <string>

#include "base/progress.h"
#include "base/result_code.h"
#include "image/pdf_image.h"

// core: 1 for the OS/2 core header and three-byte colour entries, 0 for the Windows information
// header and four-byte entries. The image must be complete.
ResultCode PDF2BMP(PDFImage& image, const std::string& name, int core);

// Called once per line with (line, height); 0 cancels.
void SetBMPWriterProgressProc(ProgressProc progress);
