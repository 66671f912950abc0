// The image information dialog ("ImageInfoBox"): the facts of the current image, the size of its
// file and of its display bitmaps.
#include "formats/drive_routines.h"
#include "formats/facts_dialog.h"
#include "formats/header_readers.h"
#include "formats/info_dialogs.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/format_text.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/module.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/formats_ids.h"
#include "resources/program_text.h"
#include "shell/dialog_fields.h"
#include "shell/document_state.h"

namespace {

constexpr FactsIds kImageIds{kImageInfoResolution, kImageInfoPhysicalSize, kImageInfoDimensions,
                             kImageInfoColours,    kImageInfoHelpButton,   kImageInfoHelpContext};
// No size is negative, so -1 can travel through the same return type as a real size until
// ShowBytes turns it into text.
constexpr std::int64_t kNotAvailable = -1;

void ShowBytes(HWND dialog, int field, std::int64_t bytes) {
  if (bytes == kNotAvailable) {
    ShowText(dialog, field, kNotAvailableText);
    return;
  }
  SetDlgItemText(dialog, field, FormatText("%ld", bytes) + ProgramText(kBytesText, 80));
}

// The size the display DIB's header gives its pixels; none once the DIB was freed for its device
// bitmap (KeepDIB 0), although the information block it was made from stays.
std::int64_t DIBSize(const PDFImage& image) {
  if (!image.dib) return kNotAvailable;
  const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(image.dib));
  const std::int64_t size = header ? header->biSizeImage : kNotAvailable;
  GlobalUnlock(image.dib);
  return size;
}

// The display bitmap holds every pixel in the screen's format.
std::int64_t DDBSize(const PDFImage& image) {
  if (!image.ddb) return kNotAvailable;
  HDC screen = GetDC(nullptr);
  // Planes times bits per plane covers planar and packed screens alike. The widening to 64 bits
  // comes before the multiplication, and the rows are counted without padding: 640 x 480 at 24
  // bits gives 921600 bytes.
  const std::int64_t bitsPerPixel =
      static_cast<std::int64_t>(GetDeviceCaps(screen, PLANES)) * GetDeviceCaps(screen, BITSPIXEL);
  ReleaseDC(nullptr, screen);
  return static_cast<std::int64_t>(image.width) * image.height * bitsPerPixel / 8;
}

void ShowImageFields(HWND dialog, const FileFacts& facts) {
  const PDFImage& image = Document().image;
  SetDlgItemText(dialog, kImageInfoName, facts.name);
  ShowBytes(dialog, kImageInfoFileSize, GetFileSize(Document().documentName));
  ShowBytes(dialog, kImageInfoImageData, SignedFigure(facts.bitmapSize));
  ShowBytes(dialog, kImageInfoDIBSize, DIBSize(image));
  ShowBytes(dialog, kImageInfoDDBSize, DDBSize(image));
}

}  // namespace

// The shared procedure handles the messages; ShowImageFields is all that this dialog adds to it.
BOOL IMAGEINFODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return FactsDialogProc(dialog, message, wParam, lParam, ShowImageFields);
}

void ImageInfoDialog(HWND owner) {
  const DocumentState& document = Document();
  if (document.image.state != kPDFComplete) return;
  FactsDialog dialog{&kImageIds, PDFImageFacts(document.image)};
  dialog.facts.name = document.documentName;
  RunFactsDialog(owner, "ImageInfoBox", IMAGEINFODLGPROC, dialog);
}
