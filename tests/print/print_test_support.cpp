/*
 * Prepares the shell, a default test printer and a document, and computes the raster that a print
 * of the document should give. UseDocument keeps the image in image_ and shares it with the global
 * document; ExpectedSheet takes its pixels from image_, while PrintedPage reads the file the
 * printer wrote, so a test can set one against the other. TearDown empties the shared document
 * again.
 */
#include "tests/print/print_test_support.h"

#include "app/message_loop.h"
#include "base/options.h"
#include "base/pump_messages.h"
#include "display/pdf_display.h"
#include "platform/kernel/module.h"
#include "print/print_settings.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/user/window_test_support.h"

std::uint32_t PagePixel(COLORREF colour) {
  return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) |
         GetBValue(colour);
}

std::uint32_t GrayPixel(COLORREF colour) {
  // The weights add up to 1000 and the 500 rounds to the nearest level: pure red gives (76245 +
  // 500) / 1000 = 76, white stays 255.
  const std::uint32_t level =
      (299u * GetRValue(colour) + 587u * GetGValue(colour) + 114u * GetBValue(colour) + 500u) / 1000u;
  return level * 0x010101u;
}

void PrintTest::SetUp() {
  printer_ = &UseTestPrinter();
  printer_->facts.defaultResolution = Resolution{kDpi, kDpi};
  MakeTestPrinterDefault();
  Shell().instance = ProgramInstance();
  RegisterRecorder();
  owner_ = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200});
  Shell().mainWindow = owner_;
  SetMessagePump(ShellPumpMessages);
  ProgramPrintSettings() = PrintSettings{};
}

void PrintTest::TearDown() {
  // The document shares the test image's lines; the test image closes them.
  FreePDFDisplay(Document().image);
  // Only after FreePDFDisplay, which still needs the image, and before image_ goes, so the
  // document never refers to closed lines.
  Document() = DocumentState{};
  image_.reset();
  SetMessagePump(nullptr);
}

void PrintTest::UseDocument(const ImageKind& kind, int width, int height, bool cache, int bufferLines) {
  const int m = kind.m;
  image_ = std::make_unique<TestImage>(kind, width, height, bufferLines,
                                       [m](int x, int y) { return Noise(x, y, m); });
  Document().image = image_->image();
  Document().documentName = "BILD.PDF";
  if (cache) {
    ProgramOptions().DisplayTechnique = 1;
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_EQ(CreatePDFBitmap(Document().image), 1);
    ASSERT_NE(Document().image.dib, nullptr);
  }
}

std::vector<std::uint32_t> PrintTest::ExpectedSheet(const RECT& rect, const Sheet& sheet, bool gray) const {
  std::vector<std::uint32_t> pixels(
      static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height), 0xFFFFFF);
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  const int width = image_->image().width;
  const int height = image_->image().height;
  for (int j = 0; j < h; ++j) {
    // The product is widened before the division so that a large image cannot overflow int.
    const int sy = static_cast<int>(static_cast<long long>(j) * height / h);
    for (int i = 0; i < w; ++i) {
      const int sx = static_cast<int>(static_cast<long long>(i) * width / w);
      // rect counts from the printable area, so its offset is added: on kLetter150, rect's corner
      // at (0, 2) lands at 2 * 1275 + 38 = 2588. The index is unchecked, so rect must lie on the
      // sheet.
      const std::size_t at =
          static_cast<std::size_t>(sheet.printableY + rect.top + j) * static_cast<std::size_t>(sheet.width) +
          static_cast<std::size_t>(sheet.printableX + rect.left + i);
      const COLORREF colour = image_->Color(sx, sy);
      pixels[at] = gray ? GrayPixel(colour) : PagePixel(colour);
    }
  }
  return pixels;
}

PwgPage PrintTest::PrintedPage() const {
  std::vector<PwgPage> pages = ReadPwgPages(printer_->file);
  EXPECT_EQ(pages.size(), 1u);
  return pages.empty() ? PwgPage{} : pages.front();
}
