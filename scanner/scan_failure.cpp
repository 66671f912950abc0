/*
 * Ends a scan that did not complete: the image is given up, the user is told why unless he
 * cancelled, the file is removed, and the link is marked closed so that ScanConnect opens it
 * afresh.
 */
#include "scanner/scan_failure.h"

#include <string>

#include "platform/kernel/files.h"
#include "resources/scanner_ids.h"
#include "resources/shell_ids.h"
#include "scanner/scan_transfer.h"
#include "scanner/scan_watch.h"
#include "scanner/scanner_state.h"
#include "shell/message_boxes.h"
#include "shell/result_messages.h"
#include "shell/watch_box.h"

void ScanFailed(PDFImage& image, ResultCode r) {
  // Copied first, as the messages and the removal need the name after the image is closed.
  const std::string scanFile = image.name;
  CloseWatchBox(ScanOwner());
  ReleasePDFBuffer(image);
  ClosePDF(image);
  // Producer codes arrive raised by 100: 105 % 100 = 5 is a cancel, whereas a bare 5 below kStep1
  // is not.
  const bool cancelled = r >= result::kStep1 && r % 100 == scan_code::kCancelled;
  if (!cancelled) {
    if (r >= result::kStep1 && r < result::kStep2) {
      ShowMessage(ScanOwner(), kScanFailedText);
    } else {
      ShowMessage(ScanOwner(), kWriteFailedText, scanFile);
      ShowResult(r, scanFile, scanFile);
    }
  }
  RemoveFile(scanFile);
  // Blocks may still be on their way, or the scanner may still be scanning.
  Connection().linkOpened = false;
}
