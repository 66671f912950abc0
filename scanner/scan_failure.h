// The common end of a failed or cancelled scan.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"

// Closes the watch box, releases and closes the image and deletes its file. Unless the user
// cancelled, a producer's code (raised by 100) is shown as a scan error (kScanFailedText) and
// anything else as a write error on the scan file (kWriteFailedText) with the result's own
// message. The link may be out of
// step after a broken transfer, so the next scan opens the connection again.
void ScanFailed(PDFImage& image, ResultCode r);
