#include "scan/full_scan.h"

#include "base/options.h"
#include "resources/scan_ids.h"
#include "scan/scan_settings.h"
#include "scan/scan_setup.h"
#include "scan/scan_start.h"
#include "scanner/scan_watch.h"
#include "scanner/scanner_state.h"
#include "shell/document_state.h"
#include "shell/message_boxes.h"
#include "shell/watch_box.h"

namespace {

constexpr int kBufferPercent = 50;
constexpr int kColour = 1;

void CloseDocumentRecord() {
  DocumentState& document = Document();
  ClosePDF(document.image);
  document.documentName.clear();
  document.nameFromProgram = false;
  document.step = 0;
}

DocumentDiscard g_discard = CloseDocumentRecord;

}  // namespace

// Null puts the default back, so g_discard can be called without a test.
void SetDocumentDiscard(DocumentDiscard discard) { g_discard = discard ? discard : CloseDocumentRecord; }

int FullScan(HWND dialog) {
  SetScanOwner(dialog);
  if (!ConnectForScan(ProgramOptions().InitScannerBeforeFullScan)) return 0;
  switch (SetupFullScan()) {
    case FullSetup::kSent:
      break;
    case FullSetup::kTooWide:
      CloseWatchBox(dialog);
      ShowMessage(dialog, kRowTooWideText);
      return 0;
    case FullSetup::kRefused:
      CloseWatchBox(dialog);
      ShowMessage(dialog, kScannerRefusedText);
      return 0;
    case FullSetup::kEmpty:
      CloseWatchBox(dialog);
      ShowMessage(dialog, kEmptyAreaText);
      return 0;
  }

  const ScanSettings& s = ProgramScanSettings();
  const ScannerSetup& q = RequestedSetup();
  PDFImage scan;
  // The image carries the dialog's resolution: a zoom above 100 % enlarges it.
  scan.width = q.width;
  scan.height = q.height;
  scan.xRes = s.resolutionX;
  scan.yRes = s.resolutionY;
  scan.bits = s.dataFormat;
  const bool colour = s.colour == kColour;
  scan.type = colour ? kImageRGB : kImageGray;
  scan.planes = colour ? 3 : 1;
  scan.compression = kCompressRunLength;
  // The document is dropped only once its successor has a file: a scan that cannot even start
  // (no temporary folder) leaves it as it was. The transfer's buffer is sized after the drop.
  if (!CreateScanImage(scan)) return 0;
  g_discard();
  PDFImage& image = Document().image;
  image = scan;

  const BOOL complete = RunTransfer(image, kBufferPercent);
  // The stored form of a line: one bit per sample plane.
  image.planes *= image.bits;
  image.bits = 1;
  if (complete) CloseWatchBox(dialog);
  return 1;
}
