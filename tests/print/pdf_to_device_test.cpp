// PDFToDevice's paths (the cached DIB straight to the page, the cached DIB through a device
// bitmap, and bands of the image's lines, with and without DIBs to the device) give the same
// page at every scale: the one the stretch rule gives, row for row and column for column.
#include "print/pdf_to_device.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/message_box.h"
#include "shell/document_state.h"
#include "tests/print/print_test_support.h"

namespace {

enum class Path { kBands, kCachedDIB, kCachedBitmap, kBandsThroughBitmaps };

const char* Name(Path path) {
  switch (path) {
    case Path::kBands:
      return "bands";
    case Path::kCachedDIB:
      return "the cached DIB";
    case Path::kCachedBitmap:
      return "the cached DIB through a bitmap";
    default:
      return "bands through bitmaps";
  }
}

class PDFToDeviceTest : public PrintTest {
 protected:
  // Draws the whole document into rect on a page of the test printer and sends the page.
  int PrintAt(const RECT& rect, bool dibToDevice) {
    HDC dc = CreateDC("TESTPWG", "Test Printer", "port1", nullptr);
    EXPECT_NE(dc, nullptr);
    if (!dibToDevice) dc->caps.rasterCaps &= ~RC_DIBTODEV;
    Escape(dc, SET_BOUNDS, sizeof(RECT), &rect, nullptr);
    Escape(dc, STARTDOC, 4, "test", nullptr);
    SetStretchBltMode(dc, COLORONCOLOR);
    PDFImage& image = Document().image;
    const int drawn = PDFToDevice(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                  image, 0, 0, image.width, image.height);
    Escape(dc, NEWFRAME, 0, nullptr, nullptr);
    Escape(dc, ENDDOC, 0, nullptr, nullptr);
    DeleteDC(dc);
    return drawn;
  }
};

TEST_F(PDFToDeviceTest, EveryPathGivesThePageOfTheStretchRule) {
  // 150 x 120: bands of a few rows at most scales, and a buffer of 16 lines that moves.
  const RECT rects[] = {
      {10, 20, 160, 140},  // 100 %
      {0, 0, 106, 85},     // 71 %
      {300, 5, 512, 175},  // 141 %
      {0, 0, 1199, 959},   // fitted: bands of 4 rows
      {7, 9, 307, 49},     // only the width doubled
  };
  for (Path path : {Path::kBands, Path::kCachedDIB, Path::kCachedBitmap, Path::kBandsThroughBitmaps}) {
    const bool cached = path == Path::kCachedDIB || path == Path::kCachedBitmap;
    const bool dibToDevice = path == Path::kBands || path == Path::kCachedDIB;
    UseDocument(kRgb24, 150, 120, cached, 16);
    for (const RECT& rect : rects) {
      SCOPED_TRACE(std::string(Name(path)) + " into " + std::to_string(rect.right - rect.left) + " x " +
                   std::to_string(rect.bottom - rect.top));
      TraceCapture traces;
      ASSERT_EQ(PrintAt(rect, dibToDevice), 1);
      EXPECT_EQ(PageDifferences(PrintedPage(), ExpectedSheet(rect)), "");
      EXPECT_EQ(traces.Texts("PDFToDevice DIB direkt").size(), path == Path::kCachedDIB ? 1u : 0u);
      EXPECT_EQ(traces.Texts("PDFToScreen BitmapInfo").size(), cached ? 0u : 1u);
      EXPECT_EQ(traces.Texts("PDFToScreen Palette").size(), cached ? 0u : 1u);
    }
    TearDown();
  }
}

TEST_F(PDFToDeviceTest, ASourceBeyondTheImageIsCutAndTheDestinationWithIt) {
  UseDocument(kGray8, 61, 37);
  HDC dc = CreateDC("TESTPWG", "Test Printer", "port1", nullptr);
  Escape(dc, STARTDOC, 4, "test", nullptr);
  // Columns 31 .. 90 asked, 31 .. 60 there: the 200 destination pixels become 100.
  ASSERT_EQ(PDFToDevice(dc, 0, 0, 200, 74, Document().image, 31, 0, 60, 37), 1);
  EXPECT_EQ(PDFToDevice(dc, 0, 0, 200, 74, Document().image, 61, 0, 60, 37), 1) << "nothing left to draw";
  EXPECT_EQ(PDFToDevice(dc, 0, 0, 0, 74, Document().image, 0, 0, 61, 37), 1) << "no destination";
  EXPECT_EQ(PDFToDevice(dc, 0, 0, 10, 10, Document().image, -1, 0, 61, 37), 0);
  EXPECT_EQ(PDFToDevice(nullptr, 0, 0, 10, 10, Document().image, 0, 0, 61, 37), 0);
  Escape(dc, NEWFRAME, 0, nullptr, nullptr);
  Escape(dc, ENDDOC, 0, nullptr, nullptr);
  DeleteDC(dc);
  const PwgPage page = PrintedPage();
  for (int y = 0; y < 74; ++y)
    for (int x = 0; x < 101; ++x) {
      const std::uint32_t want = x < 100 ? PagePixel(image_->Color(31 + x * 30 / 100, y / 2)) : 0xFFFFFF;
      ASSERT_EQ(page.Pixel(kPrintableX + x, y), want) << x << ", " << y;
    }
}

TEST_F(PDFToDeviceTest, WithoutMemoryForABandItSaysSo) {
  UseDocument(kRgb24, 150, 120);
  // What is allocated now, and 500 bytes more: less than the smallest band.
  const DWORD pool = MemoryPoolSize();
  SetMemoryPoolSize(pool - GetFreeSpace(0) + 500);
  driver_
      .When(
          "the message", [] { return !ProgramDriver::MessageBoxText().empty(); },
          [] { EXPECT_EQ(ProgramDriver::MessageBoxText(), "Es ist zu wenig Hauptspeicher vorhanden."); })
      .Answer(IDOK);
  EXPECT_EQ(PrintAt(RECT{0, 0, 150, 120}, true), 0);
  SetMemoryPoolSize(pool);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

}  // namespace
