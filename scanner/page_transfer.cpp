// Page by page: the green page fills the image, the red and the blue page are added to it.
#include <algorithm>

#include "formats/work_buffer.h"
#include "scanner/scan_rows.h"
#include "scanner/scan_transfer.h"

namespace {

// The colour groups of a line: blue planes first, then green, then red.
enum ColourGroup { kBlue = 0, kGreen = 1, kRed = 2 };

// One pass over buffer slots 0 .. count - 1 (lines first .. first + count - 1). The pass's very
// first block is asked for with `opening`; every other block with ACK.
ResultCode ReadPage(PDFImage& image, int first, int count, BlockRequest opening, ColourGroup group) {
  const int rowBytes = ScanRowBytes(image);
  WorkBuffer row(static_cast<DWORD>(rowBytes));
  if (!row) return scan_code::kNoMemory;
  const int groupOffset = group * image.bits * PDFRowBytes(image);
  for (int i = 0; i < count; ++i) {
    const int line = first + i;
    if (const ResultCode r = FetchRow(line == 0 ? opening : BlockRequest::kNext, row.data(), rowBytes))
      return r;
    if (const ResultCode r = LineDone(line)) return r;
    RowsToPlanes(row.data(), image.linePointers[i] + groupOffset, image, 1);
    YieldAfterLine(line);
  }
  return count > 0 ? result::kOk : scan_code::kNoLines;
}

ResultCode AddPage(PDFImage& image, ColourGroup group) {
  return ReadPage(image, image.firstLine, image.lastLine - image.firstLine + 1, BlockRequest::kNone, group);
}

}  // namespace

ResultCode ScanGreenProducer(PDFImage& image, int firstLine) {
  const int count = std::min(image.height - firstLine, image.bufferLines);
  if (const ResultCode r = ReadPage(image, firstLine, count, BlockRequest::kStart, kGreen)) return r;
  image.firstLine = firstLine;
  image.lastLine = std::min(firstLine + image.bufferLines - 1, image.height - 1);
  return result::kOk;
}

ResultCode ScanRedModifier(PDFImage& image) { return AddPage(image, kRed); }

ResultCode ScanBlueModifier(PDFImage& image) { return AddPage(image, kBlue); }
