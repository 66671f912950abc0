// Line by line: every line's blocks in turn, green, red and blue for colour.
#include <algorithm>

#include "formats/work_buffer.h"
#include "scanner/scan_rows.h"
#include "scanner/scan_transfer.h"

namespace {

// Colour blocks arrive green, red, blue; a line holds blue, green, red.
constexpr int kColourRowOfBlock[] = {1, 2, 0};

}  // namespace

ResultCode ScanLineProducer(PDFImage& image, int firstLine) {
  const int rowBytes = ScanRowBytes(image);
  const int planes = image.planes;
  WorkBuffer rows(static_cast<DWORD>(rowBytes * planes));
  if (!rows) return scan_code::kNoMemory;
  const int n = std::min(image.height - firstLine, image.bufferLines);
  for (int i = 0; i < n; ++i) {
    const int line = firstLine + i;
    for (int block = 0; block < planes; ++block) {
      const BlockRequest request = line == 0 && block == 0 ? BlockRequest::kStart : BlockRequest::kNext;
      BYTE* row = rows.data() + (planes == 1 ? 0 : kColourRowOfBlock[block]) * rowBytes;
      if (const ResultCode r = FetchRow(request, row, rowBytes)) return r;
    }
    if (const ResultCode r = LineDone(line)) return r;
    RowsToPlanes(rows.data(), image.linePointers[i], image, planes);
    YieldAfterLine(line);
  }
  if (n <= 0) return scan_code::kNoLines;
  image.firstLine = firstLine;
  image.lastLine = std::min(firstLine + image.bufferLines - 1, image.height - 1);
  return result::kOk;
}
