/*
 * Holds the steps a scan runs in turn: connect, create the image file, transfer the lines. Each
 * reports its own failure to the user and returns FALSE, so a caller only has to stop. RunTransfer
 * relies on RequestedSetup already holding the colour mode of this scan.
 */
#include "scan/scan_start.h"

#include <string>

#include "resources/scan_ids.h"
#include "resources/scanner_ids.h"
#include "resources/shell_ids.h"
#include "scanner/scan_connect.h"
#include "scanner/scan_failure.h"
#include "scanner/scan_transfer.h"
#include "scanner/scan_watch.h"
#include "scanner/scanner_state.h"
#include "shell/message_boxes.h"
#include "shell/result_messages.h"
#include "shell/watch_box.h"

namespace {

constexpr int kProgressStep = 10;
constexpr LONG kMemoryReserve = 16384;
constexpr std::uint8_t kColourPageByPage = 1;

}  // namespace

BOOL ConnectForScan(int initBefore) {
  if (ScanConnect(FALSE, initBefore == 0)) return TRUE;
  // The watch box is closed before the message is shown, here and in CreateScanImage.
  CloseWatchBox(ScanOwner());
  ShowMessage(ScanOwner(), kScannerInitFailedText);
  return FALSE;
}

BOOL CreateScanImage(PDFImage& image) {
  ShowPleaseWait();
  const ResultCode r = CreatePDF(image, "");
  if (r == result::kOk) return TRUE;
  const std::string scanFile = image.name;
  CloseWatchBox(ScanOwner());
  // Without a temporary folder there is no file to name: its own message names the folder.
  if (r != result::kTemporaryFolderFailed) ShowMessage(ScanOwner(), kCreateFailedText, scanFile);
  ShowResult(r, scanFile, scanFile);
  return FALSE;
}

BOOL RunTransfer(PDFImage& image, int percent) {
  const int lines = PDFMemAvail(image, image.height, percent, 0, kMemoryReserve);
  ResultCode r;
  if (RequestedSetup().colour == kColourPageByPage) {
    SetProgressFormat(kScanGreenPassText, kProgressStep);
    // Green has to come first: it fills the image, while red and blue only update lines that are
    // already there. A failed pass skips the ones after it, and r keeps its code for ScanFailed.
    r = FillPDF(image, lines, ScanGreenProducer);
    if (r == result::kOk) {
      SetProgressFormat(kScanRedPassText, kProgressStep);
      r = UpdatePDF(image, ScanRedModifier);
    }
    if (r == result::kOk) {
      SetProgressFormat(kScanBluePassText, kProgressStep);
      r = UpdatePDF(image, ScanBlueModifier);
    }
  } else {
    r = FillPDF(image, lines, ScanLineProducer);
  }
  if (r == result::kOk) return TRUE;
  ScanFailed(image, r);
  return FALSE;
}
