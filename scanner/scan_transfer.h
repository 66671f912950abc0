// Scan data into an image. Every data block carries one row of one colour: R = s x width / 8
// bytes (s the storage bits of a sample: 1, 2, 4 or 8), samples of fewer bits in the high bits
// of their field. The image store drives the transfer: FillPDF asks a producer for each window of
// lines, UpdatePDF hands each window to a modifier.
//
// Two transfer kinds:
// - line by line (gray, single colours, colour in line sequence): ScanLineProducer reads all
//   blocks of a line (green, red, blue for colour) before the next line;
// - page by page (colour in page sequence): ScanGreenProducer fills the green planes, then
//   ScanRedModifier and ScanBlueModifier add red and blue in two more passes over the image. The
//   first block of the red and of the blue page follows the page before without being asked for.
//
// The callbacks return 0 or one of the codes below.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"

namespace scan_code {
constexpr ResultCode kNoMemory = 1;     // no row buffer
constexpr ResultCode kNoRequest = 2;    // ESC G or ACK could not be written
constexpr ResultCode kNoBlock = 3;      // a data block could not be read
constexpr ResultCode kWrongLength = 4;  // a data block of another length than a row
constexpr ResultCode kCancelled = 5;    // the user cancelled; the scanner was told to stop
constexpr ResultCode kNoLines = 6;      // nothing to do in this window
}  // namespace scan_code

ResultCode ScanLineProducer(PDFImage& image, int firstLine);
ResultCode ScanGreenProducer(PDFImage& image, int firstLine);
ResultCode ScanRedModifier(PDFImage& image);
ResultCode ScanBlueModifier(PDFImage& image);
