/*
 * Runs the preview scan from connection to finished image, in one state object that lives as long
 * as the program. The placement found during setup is kept beside the image, whose format follows
 * the setup that was sent. Only a complete transfer sets imagePresent, and releasing the image
 * clears it again.
 */
#include "scan/quick_scan.h"

#include "base/options.h"
#include "resources/scan_ids.h"
#include "scan/scan_start.h"
#include "scanner/scan_watch.h"
#include "scanner/scanner_state.h"
#include "shell/message_boxes.h"
#include "shell/watch_box.h"

namespace {

constexpr int kBufferPercent = 25;

}  // namespace

QuickScanState& QuickScanImage() {
  static QuickScanState state;
  return state;
}

void QuickScan(HWND dialog) {
  SetScanOwner(dialog);
  if (!ConnectForScan(ProgramOptions().InitScannerBeforeQuickScan)) return;
  const std::optional<QuickPlacement> placement = SetupQuickScan();
  if (!placement) {
    CloseWatchBox(dialog);
    ShowMessage(dialog, kScannerRefusedText);
    return;
  }

  const ScannerSetup& q = RequestedSetup();
  QuickScanState& quick = QuickScanImage();
  quick.placement = *placement;
  PDFImage& image = quick.image;
  image.width = q.width;
  image.height = q.height;
  // Zoom is a percentage: 200 at 75 dpi makes 200 * 75 / 100 = 150 dpi.
  image.xRes = q.zoomX * q.resolutionX / 100;
  image.yRes = q.zoomY * q.resolutionY / 100;
  image.bits = 1;
  const bool gray = q.colour == 0;
  image.type = gray ? kImageGray : kImageRGB;
  image.planes = gray ? 1 : 3;
  image.compression = kCompressRunLength;
  if (!CreateScanImage(image) || !RunTransfer(image, kBufferPercent)) return;
  CloseWatchBox(dialog);
  quick.imagePresent = true;
}

void ReleaseQuickScanImage() {
  QuickScanState& quick = QuickScanImage();
  ReleasePDFBuffer(quick.image);
  ClosePDF(quick.image);
  quick.imagePresent = false;
}
