/*
 * Takes a row of scan data from the request to the image planes. FetchRow asks for a block and
 * checks it, RowsToPlanes unpacks the rows, and LineDone and YieldAfterLine serve the end of each
 * line; failures come back as scan_code values.
 */
#include "scanner/scan_rows.h"

#include <algorithm>

#include "base/options.h"
#include "base/pump_messages.h"
#include "image/line_packing.h"
#include "scanner/scan_commands.h"
#include "scanner/scan_transfer.h"
#include "scanner/scan_watch.h"

int ScanRowBytes(const PDFImage& image) { return PDFStorageBits(image) * image.width / 8; }

ResultCode FetchRow(BlockRequest request, BYTE* row, int rowBytes) {
  // kNone matches neither test and sends nothing, for a block that comes unasked.
  if (request == BlockRequest::kStart && !ScanStart()) return scan_code::kNoRequest;
  if (request == BlockRequest::kNext && !ScanNext()) return scan_code::kNoRequest;
  WORD length = 0;
  if (!ScanReadData(row, static_cast<WORD>(rowBytes), &length)) return scan_code::kNoBlock;
  // A longer block was cut to rowBytes when stored, but length still holds its full size, so it
  // fails here just as a short one does.
  return length == rowBytes ? result::kOk : scan_code::kWrongLength;
}

ResultCode LineDone(int line) {
  if (ScanProgress(line)) return result::kOk;
  ScanAbort();  // whether the scanner acknowledges changes nothing: the scan is over
  return scan_code::kCancelled;
}

void RowsToPlanes(const BYTE* rows, BYTE* planes, const PDFImage& image, int n) {
  // Samples of fewer bits than their field arrive in its high bits: scaled.
  const int bits = image.bits;
  if (bits == 1)
    PadPlaneRows(rows, planes, image.width, n);
  else if (bits == 2)
    Chunky2ToPlanes(rows, planes, image.width, n);
  else if (bits <= 4)
    Chunky4ToPlanes(rows, planes, image.width, n, bits, true);
  else
    Chunky8ToPlanes(rows, planes, image.width, n, bits, true);
}

// A setting of 0 or less counts as 1, so the interval stays positive.
void YieldAfterLine(int line) { YieldEvery(line, std::max(1, ProgramOptions().MultitaskScan)); }
