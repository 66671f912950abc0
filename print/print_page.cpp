/*
 * Takes the print command from its checks to a finished job. A printer DC is opened first, because
 * the colour depth and page layout checks depend on that device. Only when both pass does the job
 * run, in the order InitPrinting, PrintDIB, NEWFRAME, TermPrinting. Once InitPrinting has
 * succeeded, each path reaches TermPrinting, which ends or gives up the job.
 */
#include "print/print_page.h"

#include "platform/gdi/gdi.h"
#include "platform/user/message_box.h"
#include "print/page_layout.h"
#include "print/print_settings.h"
#include "print/printer_access.h"
#include "resources/print_ids.h"
#include "shell/document_state.h"
#include "shell/message_boxes.h"
#include "shell/shell_state.h"

namespace {

UINT LayoutMessage(LayoutResult result) {
  switch (result) {
    case LayoutResult::kTooLarge:
      return kLargerThanPaperText;
    case LayoutResult::kTooSmall:
      return kScaleTooSmallText;
    default:
      return kBeyondMarginText;
  }
}

PrintOutcome PrintOnPrinter(HWND owner, HDC dc) {
  const DocumentState& document = Document();
  const PDFImage& image = document.image;
  const PageFacts page{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, LOGPIXELSX),
                       GetDeviceCaps(dc, LOGPIXELSY)};
  // Planes times bits per pixel: a printer with 1 and 1 has depth 1, so an image of 8 bits in one
  // plane asks first, while a depth of 24 does not.
  const int depth = GetDeviceCaps(dc, PLANES) * GetDeviceCaps(dc, BITSPIXEL);
  if (depth < image.bits * image.planes &&
      AskYesNo(owner, image.type == kImageGray ? kNoGrayPrinterText : kNoColourPrinterText) != IDYES)
    return PrintOutcome::kDeclined;
  const PageLayout layout = LayOutPage(ProgramPrintSettings(), page, image.width, image.height);
  if (layout.result != LayoutResult::kFits) {
    ShowMessage(owner, LayoutMessage(layout.result));
    return PrintOutcome::kRefused;
  }
  const RECT& r = layout.rect;
  Escape(dc, SET_BOUNDS, sizeof(RECT), &r, nullptr);
  if (!InitPrinting(dc, owner, Shell().instance, document.documentName)) return PrintOutcome::kFailed;
  // A page that could not be drawn whole, or that the printer broke off, is not sent as printed.
  if (!PrintDIB(owner, dc, r.left, r.top, r.right - r.left, r.bottom - r.top)) {
    // A cancel can also make the drawing stop early, and is not noted as a failure.
    if (!PrintingCancelled()) PrintingFailed();
  } else if (Escape(dc, NEWFRAME, 0, nullptr, nullptr) < 0 && !PrintingCancelled()) {
    PrintingFailed();
  }
  // Read separately because TermPrinting returns FALSE for a cancelled and for a failed job alike.
  const bool cancelled = PrintingCancelled() != 0;
  const bool printed = TermPrinting(dc) != 0;
  if (cancelled) return PrintOutcome::kCancelled;
  return printed ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

}  // namespace

PrintOutcome PrintDocumentPage(HWND owner) {
  if (Document().image.state != kPDFComplete) return PrintOutcome::kNoDocument;
  HDC dc = GetPrinterDC();
  // GetPrinterDC empties the device string when it names no usable printer; a string still there
  // means that opening the DC failed.
  if (!dc) return Printer().device.empty() ? PrintOutcome::kNoPrinter : PrintOutcome::kUnreachable;
  const PrintOutcome outcome = PrintOnPrinter(owner, dc);
  DeleteDC(dc);
  return outcome;
}
