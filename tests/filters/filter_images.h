// Test images for the filters, made through the image store (CreatePDF and FillPDF with a producer
// of the test's own that sets each pixel's bits directly), and their pixels read back the same way.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "image/pdf_image.h"

using Rgb = std::array<int, 3>;

// The value of colour group g (0 blue, 1 green, 2 red; 0 for gray and palette) of pixel (x, y).
using PixelValue = std::function<int(int x, int y, int group)>;

// A complete image (state 2) in a temporary file, of componentBits per colour for RGB images and
// per pixel otherwise. A palette image takes the entries given, padded with black to 2^bits.
PDFImage MakeImage(int type, int componentBits, int width, int height, const PixelValue& value,
                   const std::vector<Rgb>& palette = {});

int Groups(const PDFImage& image);
int BitsPerGroup(const PDFImage& image);
// The value of colour group g of pixel (x, y), read from the planes of the image's line.
int PixelOf(PDFImage& image, int x, int y, int group);
// All values of one group, row by row.
std::vector<int> GroupValues(PDFImage& image, int group);
std::vector<Rgb> PaletteOf(const PDFImage& image);

// A repeatable value of pixel (x, y, group) in 0 .. 2^bits - 1 that visits every value.
int Noise(int x, int y, int group, int bits);

// Progress slots that cancel: at the given line of a run, or never.
int CancelAtLine(int line, int total);
void SetCancelLine(int line);
// Counts the calls of the progress slot and keeps the last total.
int CountingProgress(int line, int total);
int ProgressCalls();
