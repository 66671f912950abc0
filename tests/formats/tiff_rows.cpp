/*
 * Turns a test image into the strips expected in a TIFF file: values are moved into samples of a
 * storable size, packed into rows and, on request, joined into one strip per plane. Rows are
 * produced plane by plane from the top down, and the joining step relies on that order.
 */
#include "tests/formats/tiff_rows.h"

namespace {

// Samples of `bits` bits from the most significant bit down, the row padded to a whole byte.
Bytes PackRow(const std::vector<int>& samples, int bits) {
  // Seven samples of 4 bits are 28 bits, so 4 bytes; the unused bits stay 0.
  Bytes row((samples.size() * static_cast<std::size_t>(bits) + 7) / 8, 0);
  for (std::size_t i = 0; i < samples.size(); ++i)
    for (int b = 0; b < bits; ++b) {
      const std::size_t bit = i * static_cast<std::size_t>(bits) + static_cast<std::size_t>(b);
      if ((samples[i] >> (bits - 1 - b)) & 1) row[bit / 8] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
    }
  return row;
}

}  // namespace

int TiffSampleBits(int n) { return n == 1 ? 1 : n == 2 ? 2 : n <= 4 ? 4 : 8; }

std::vector<Bytes> ExpectedTiffStrips(const TestImage& t, bool singleStrip, bool expanded) {
  const bool rgb = t.type == kImageRGB;
  const bool planar = rgb && !expanded;
  const int bits = rgb && expanded ? 8 : TiffSampleBits(t.BitsPerColour());
  // The 3-bit gray level 101 becomes 1010 in a 4-bit sample. A palette index must keep its value
  // and is not moved.
  const int shift = t.type == kImagePalette ? 0 : bits - t.BitsPerColour();
  std::vector<Bytes> rows;
  for (int plane = 0; plane < (planar ? 3 : 1); ++plane)
    for (int y = 0; y < t.height; ++y) {
      std::vector<int> samples;
      for (int x = 0; x < t.width; ++x) {
        if (!rgb)
          samples.push_back(static_cast<int>(t.Value(x, y)) << shift);
        else if (planar)
          samples.push_back(t.Components(x, y)[static_cast<std::size_t>(plane)] << shift);
        else
          for (int c : t.Components(x, y)) samples.push_back(c << shift);
      }
      rows.push_back(PackRow(samples, bits));
    }
  if (!singleStrip) return rows;
  std::vector<Bytes> strips(planar ? 3 : 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Each plane contributed t.height rows in turn, so the quotient is the plane number.
    Bytes& strip = strips[i / static_cast<std::size_t>(t.height)];
    strip.insert(strip.end(), rows[i].begin(), rows[i].end());
  }
  return strips;
}
