// Test images for the format readers and writers: a kind, a depth and a value for every pixel,
// built into the image store through CreatePDF and FillPDF with lines set bit by bit here, and
// read back from it the same way, so that no converter under test builds what it is checked by.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "image/pdf_image.h"

using Colour = std::array<int, 3>;  // red, green, blue

struct TestImage {
  int type = kImageGray;
  int depth = 1;  // bits per pixel: bits x planes of the image
  int width = 0;
  int height = 0;
  int xRes = 300;
  int yRes = 150;
  std::vector<Colour> palette;        // palette images: 2^depth entries
  std::vector<std::uint32_t> values;  // row by row: gray level, palette index or (r << 2B) | (g << B) | b

  std::uint32_t Value(int x, int y) const { return values[static_cast<std::size_t>(y * width + x)]; }
  int BitsPerColour() const { return type == kImageRGB ? depth / 3 : depth; }
  // The three colour values of an RGB pixel, red first.
  Colour Components(int x, int y) const;
  std::string Name() const;  // "gray3", "palette8", "rgb24" ...
};

// A deterministic pattern over odd sizes that holds 0 and the largest value and, where the pixel
// count allows, every value in between.
TestImage MakeTestImage(int type, int depth, int width = 37, int height = 11);

// Builds a complete image in a temporary PDF file; lines > 0 limits the line buffer, so that the
// image lives in a buffer file and is walked window by window.
void BuildPDFImage(const TestImage& test, PDFImage& image, int lines = 4);

// The pixel values and palette of a complete image.
TestImage ReadPDFImage(PDFImage& image);

// Every kind and depth the writers take: gray 1 to 8, palette 1 to 8, RGB 3 to 24 bits.
std::vector<TestImage> AllTestImages();
