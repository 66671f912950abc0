// Other people's readers of the files our writers make. Each reads all files of a test in one
// process, to keep the suite fast.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/formats/test_images.h"
#include "tests/support/test_files.h"

// What a reader shows of a file: its size and the colour of every pixel, 8 bits per colour.
struct ReaderView {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;  // row by row
  std::string error;           // why the reader could not show the file
};

// Pillow, with Debian's /usr/bin/python3.
std::map<std::string, ReaderView> ReadWithPillow(const std::vector<std::string>& paths);
// ImageMagick, as /usr/bin/convert.
std::map<std::string, ReaderView> ReadWithImageMagick(const std::vector<std::string>& paths);
// A netpbm converter to PPM (pcxtoppm ...), run by one shell over all files.
std::map<std::string, ReaderView> ReadWithNetpbm(const std::string& converter,
                                                 const std::vector<std::string>& paths);
// libtiff's tiffinfo -d: the bytes of every strip of each file, in strip order.
std::map<std::string, std::vector<Bytes>> ReadTiffStrips(const std::vector<std::string>& paths);

// Checks every pixel of what a reader shows against the samples stored in the file: a colour c of
// 8 bits stands for the sample round(c x (2^bits - 1) / 255), so a reader may scale a narrow
// sample up by any rounding rule.
void ExpectStoredSamples(const ReaderView& view, const TestImage& image, int bits,
                         const std::function<Colour(int x, int y)>& stored, const std::string& what);
