// What both transfer kinds do with one block and one line.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

enum class BlockRequest { kNone, kStart, kNext };

// R, the bytes of one row of one colour.
int ScanRowBytes(const PDFImage& image);
// Sends the request and reads one data block of exactly rowBytes into row: 0, or the code for a
// request that could not be sent, a block that did not come, or one of another length.
ResultCode FetchRow(BlockRequest request, BYTE* row, int rowBytes);
// After each line: the progress, and on a cancel the scanner is told to stop.
ResultCode LineDone(int line);
// Converts n packed rows (one per colour: blue, green, red) into the planes starting at planes.
void RowsToPlanes(const BYTE* rows, BYTE* planes, const PDFImage& image, int n);
// Lets the program handle its messages every MultitaskScan lines.
void YieldAfterLine(int line);
