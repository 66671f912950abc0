// Pixels of 16 and 32 bits: a red, a green and a blue field of up to 8 bits each, placed by the
// masks of bit-field compression or by the defaults of uncompressed files (5-5-5 in 16 bits,
// 8-8-8 in 32), turned into blue-green-red triplets of 8 bits per colour. Bits outside the three
// fields (an alpha channel, or nothing) are not kept.
#pragma once

#include <array>
#include <optional>

#include "platform/kernel/win_types.h"

class BitFields {
 public:
  // The fields of masks (red, green, blue), or nothing when they cannot be read as colours: a
  // mask whose bits are not contiguous, wider than 8 bits or beyond the pixel's bits, or masks
  // that share bits. A mask of 0 is a colour that is always 0.
  static std::optional<BitFields> OfMasks(const DWORD (&masks)[3], int bitCount);
  static BitFields Default(int bitCount);

  // width pixels of 2 or 4 bytes each into 3 x width bytes, blue first. A field of fewer than 8
  // bits fills its byte by repeating its bits, so that its largest value becomes 255.
  void ToBGR(const BYTE* pixels, BYTE* triplets, int width) const;
  // The bits of the three fields together.
  int ColourBits() const;

 private:
  BitFields(const DWORD (&masks)[3], int bitCount);

  struct Field {
    int shift = 0;                  // of the colour's lowest bit
    DWORD limit = 0;                // its largest value
    std::array<BYTE, 256> scale{};  // its values to 8 bits
  };
  int bytesPerPixel_ = 2;
  std::array<Field, 3> fields_;  // blue, green, red: the order of the triplets
};
