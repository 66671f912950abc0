// Bitmap files put together field by field from the format's description, and what the bitmap
// reader makes of a file, for the reader's tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result_code.h"
#include "tests/formats/test_images.h"
#include "tests/support/test_files.h"

// The defaults make a valid 8-bit Windows bitmap of 3 x 2 pixels.
struct BitmapFields {
  std::string type = "BM";
  std::uint32_t headerSize = 40;  // 12 core; 16 to 64 OS/2 2.x (the 40-byte layout cut short); 52 on V2..V5
  std::int32_t width = 3;
  std::int32_t height = 2;  // negative: top-down
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 8;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;
  std::uint32_t pixelsPerMetre = 3780;
  // Bit fields: red, green, blue, in the header from V2 on, else in a block behind it.
  std::vector<std::uint32_t> masks;
  std::int64_t tableEntries = -1;  // -1: as many as the header says
  std::int64_t dataOffset = -1;    // -1: right behind the colour table
  // The pixel data: these bytes, or when empty dataBytes bytes of a pattern (-1: every stored
  // line the header promises).
  Bytes data;
  std::int64_t dataBytes = -1;
};

Bytes MakeBitmap(const BitmapFields& fields);
// The colour of entry i of MakeBitmap's colour tables.
Colour TableColour(int i);

// BMP2PDF of a file: the image read, or nothing, with the reason in code (then no image stays
// open).
std::optional<TestImage> ReadBitmap(const std::string& path, ResultCode* code = nullptr);
// The colour of each pixel, row by row: its palette entry, or its RGB components (8 bits each:
// the reader makes 24-bit RGB images only).
std::vector<Colour> ShownColours(const TestImage& image);
