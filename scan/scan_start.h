// What the Full-Scan and the Quick-Scan share: connecting, creating the image and running the
// transfer kind that the requested setup's colour mode calls for.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

// ScanConnect for a scan; the message kScannerInitFailedText and FALSE when it fails. initBefore
// is the option InitScannerBefore...: 0 reuses an identified connection.
BOOL ConnectForScan(int initBefore);
// Shows "Bitte warten ...", creates the image (whose header the caller has set) as a temporary
// file; the message kCreateFailedText with the result's message (only the temporary folder's
// message when that took no file) and FALSE when that fails.
BOOL CreateScanImage(PDFImage& image);
// Fills the image from the scanner: three passes for colour page by page, else line by line.
// The buffer takes percent of the free memory. The first failure goes to ScanFailed; TRUE when
// the image is complete.
BOOL RunTransfer(PDFImage& image, int percent);
