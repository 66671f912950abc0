// What the printing tests share: the test printer as the default printer (Letter at 150 dpi, in
// colour), the shell's message pump, an owner window on a headless desktop, the document image,
// and the sheet a print of it should give, computed here from the layout rules and the stretch
// rule.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testing/program_driver.h"
#include "tests/display/display_test_support.h"
#include "tests/printer/pwg_pages.h"
#include "tests/printer/test_destination.h"

// A sheet in raster pixels, and where the printable area lies on it.
struct Sheet {
  int width;
  int height;
  int printableX;
  int printableY;
};
// Letter at 150 dpi with quarter-inch sides: a printable area of 1199 x 1650.
constexpr Sheet kLetter150{1275, 1650, 38, 0};
constexpr int kPrintableX = kLetter150.printableX;
constexpr int kDpi = 150;

constexpr ImageKind kRgb24{"rgb24", kImageRGB, 24};
constexpr ImageKind kGray8{"gray8", kImageGray, 8};
constexpr ImageKind kPalette4{"palette4", kImagePalette, 4};

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A complete image of the kind with noise for pixels becomes the document "BILD.PDF"; its
  // buffer holds bufferLines lines. With cache, its display DIB and palette are made too.
  void UseDocument(const ImageKind& kind, int width, int height, bool cache = false, int bufferLines = 1000);
  // The sheet when the document is drawn into rect (printable-area pixels): white, and in rect
  // image pixel (floor(i x width / w), floor(j x height / h)); on a gray page its luminance.
  std::vector<std::uint32_t> ExpectedSheet(const RECT& rect, const Sheet& sheet = kLetter150,
                                           bool gray = false) const;
  // The one page of the last job; fails the test when there is not exactly one.
  PwgPage PrintedPage() const;

  ProgramDriver driver_;
  HWND owner_ = nullptr;
  TestPrinter* printer_ = nullptr;
  std::unique_ptr<TestImage> image_;
};

// 0x00RRGGBB of a COLORREF.
std::uint32_t PagePixel(COLORREF colour);
// A gray page's pixel for a colour: its luminance (ITU-R BT.601, rounded) on all three.
std::uint32_t GrayPixel(COLORREF colour);
