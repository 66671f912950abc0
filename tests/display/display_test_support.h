// Helpers of the display tests: images of every kind made through the image store with a producer
// that sets each pixel's bits directly, the colours a DIB of them shows, the test's own model of
// the screen (true colour, or the 256-colour display with its static colours and foreground
// realisation), the stretch rule, and a screen surface whose pixels are compared one by one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "image/pdf_image.h"
#include "platform/gdi/color.h"
#include "platform/gdi/surface.h"
#include "tests/support/trace_capture.h"

// An image kind: its type and bits per pixel m (bits x planes).
struct ImageKind {
  const char* name;
  int type;
  int m;
};

// The value of pixel (x, y) read across all planes: a gray level or palette index, or for RGB
// images (red << 2B) | (green << B) | blue.
using PixelValue = std::function<std::uint32_t(int x, int y)>;
// A repeatable value of m bits that visits every value.
std::uint32_t Noise(int x, int y, int m);

// A complete image in a temporary file, closed at the end. Its buffer holds at most bufferLines
// lines (a buffer file holds the image when that is fewer than the height). Palette images get
// TestPalette(m).
class TestImage {
 public:
  TestImage(const ImageKind& kind, int width, int height, int bufferLines, const PixelValue& value);
  ~TestImage();
  TestImage(const TestImage&) = delete;
  TestImage& operator=(const TestImage&) = delete;

  PDFImage& image() { return image_; }
  const ImageKind& kind() const { return kind_; }
  std::uint32_t Value(int x, int y) const { return value_(x, y); }
  // The colour the image's DIB shows at (x, y), by the test's own colour rules.
  COLORREF Color(int x, int y) const;

 private:
  ImageKind kind_;
  PixelValue value_;
  PDFImage image_;
};

// Distinct colours of a palette image of m bits, none of them a static colour of the display.
const std::vector<COLORREF>& TestPalette(int m);
// The colour a DIB of this kind shows for a pixel value.
COLORREF KindColor(const ImageKind& kind, std::uint32_t value);
// The logical palette that the screen gets for an image of this kind: its colour table, or the
// 8 x 8 x 4 colour cube for 24-bit DIBs.
std::vector<COLORREF> KindPalette(const ImageKind& kind);

// The system palette of the 256-colour display: the 20 static colours at 0-9 and 246-255.
class SystemModel {
 public:
  SystemModel();
  // Foreground realisation: the previous foreground entries are given up; each entry takes a
  // static or already-taken entry of its colour, else the next free entry, else the nearest one.
  std::vector<std::uint8_t> RealizeForeground(const std::vector<COLORREF>& entries);
  // The entry in use nearest to a colour, the lowest index on ties.
  std::uint8_t NearestInUse(COLORREF color) const;
  COLORREF Color(int index) const { return colors_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<COLORREF> colors_;
  std::vector<bool> inUse_;
};

// The nearest of a list of colours (least squared distance, lowest index on ties).
int NearestIndex(const std::vector<COLORREF>& colors, COLORREF color);

// The surface value a DIB colour becomes: the colour itself on true colour; on the palette
// display the system entry of the nearest entry of the palette, realised in the foreground.
class ScreenModel {
 public:
  ScreenModel(bool paletteDevice, const std::vector<COLORREF>& palette);
  std::uint32_t Pixel(COLORREF color) const;
  const std::vector<std::uint8_t>& translation() const { return translation_; }

 private:
  bool paletteDevice_;
  std::vector<COLORREF> palette_;
  std::vector<std::uint8_t> translation_;
  mutable std::map<COLORREF, std::uint32_t> nearest_;  // the search is slow for 256 entries
};

// Sets the display up as true colour or as the 256-colour display, with a fresh system palette.
void UseDisplay(bool paletteDevice);

// The stretch rule: destination pixel i of dstLength takes source pixel start + floor(i x
// srcLength / dstLength).
std::vector<int> StretchAxis(int start, int srcLength, int dstLength);
// An image extent on the screen at a zoom: times n for n >= 2, divided by n for -n.
int Zoomed(int extent, int zoom);
// The source rows of a paint drawn in bands of bandRows rows, each stretched on its own.
std::vector<int> BandedRows(int start, int length, int bandRows, int zoom);
// The band height the band path takes for an image at a zoom, with memory to spare.
int ExpectedBandRows(const PDFImage& image, int zoom);

// A surface of the display's pixel format with a DC on all of it, filled with a background.
class Screen {
 public:
  Screen(int width, int height);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Surface& surface() { return surface_; }
  HDC dc() const { return dc_; }
  // A value no drawing in these tests produces where nothing was drawn.
  static std::uint32_t Background();

 private:
  Surface surface_;
  HDC dc_;
};

// The pixels a paint should leave: the background, and in the destination rectangle starting at
// (destX, destY) the pixel of source column columns[i] and row rows[j].
struct ExpectedPaint {
  int destX = 0;
  int destY = 0;
  std::vector<int> columns;
  std::vector<int> rows;
};
::testing::AssertionResult PaintMatches(const Surface& surface, const ExpectedPaint& paint,
                                        const std::function<std::uint32_t(int x, int y)>& sourcePixel);

// The trace texts printed while the object lives.

// Test names print the kind's name.
void PrintTo(const ImageKind& kind, std::ostream* out);
