/*
 * Turns 16- and 32-bit pixels into 8-bit colour triplets through one lookup table per colour.
 * OfMasks checks masks from a file and Default supplies fixed ones; both then go through the
 * private constructor, which derives shift, limit and table, so ToBGR only shifts, masks and looks
 * up.
 */
#include "formats/bmp_bit_fields.h"

#include <bit>

#include "formats/byte_order.h"

namespace {

constexpr int kWidestField = 8;

// v of `width` bits, its bits repeated from the top of a byte down: 5 bits abcde give abcdeabc.
BYTE Repeated(DWORD v, int width) {
  DWORD out = 0;
  // For 5 bits, at is 3 and then -2: 31 gives 11111000 | 00000111 = 255. A width of 0 would never
  // end the loop.
  for (int at = kWidestField - width; at > -width; at -= width) out |= at >= 0 ? v << at : v >> -at;
  return static_cast<BYTE>(out);
}

}  // namespace

std::optional<BitFields> BitFields::OfMasks(const DWORD (&masks)[3], int bitCount) {
  // A shift by all 32 bits is undefined, so 32-bit pixels get their mask directly.
  const DWORD pixelBits = bitCount == 32 ? 0xFFFFFFFF : (DWORD{1} << bitCount) - 1;
  DWORD seen = 0;
  for (const DWORD mask : masks) {
    if (mask == 0) continue;
    const int width = std::popcount(mask);
    const DWORD field = mask >> std::countr_zero(mask);
    // The width is tested first, which keeps the shift below 32 and the field's values within the
    // 256 table entries. Gaps show as a mismatch: 101 has two bits but is not 11.
    if (width > kWidestField || field != (DWORD{1} << width) - 1 || (mask & ~pixelBits) || (mask & seen))
      return std::nullopt;
    seen |= mask;
  }
  return BitFields(masks, bitCount);
}

BitFields BitFields::Default(int bitCount) {
  const DWORD fiveFiveFive[3] = {0x7C00, 0x03E0, 0x001F};
  const DWORD eightEightEight[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  return BitFields(bitCount == 16 ? fiveFiveFive : eightEightEight, bitCount);
}

BitFields::BitFields(const DWORD (&masks)[3], int bitCount) : bytesPerPixel_(bitCount / 8) {
  for (std::size_t c = 0; c < 3; ++c) {
    const DWORD mask = masks[2 - c];
    Field& field = fields_[c];
    // For an empty mask countr_zero gives 32, which is no valid shift.
    field.shift = mask ? std::countr_zero(mask) : 0;
    field.limit = mask >> field.shift;
    const int width = std::popcount(mask);
    for (DWORD v = 0; v <= field.limit; ++v) field.scale[v] = width ? Repeated(v, width) : 0;
  }
}

void BitFields::ToBGR(const BYTE* pixels, BYTE* triplets, int width) const {
  for (int x = 0; x < width; ++x, pixels += bytesPerPixel_) {
    const DWORD p = bytesPerPixel_ == 2 ? GetWord(pixels) : GetLong(pixels);
    for (const Field& field : fields_) *triplets++ = field.scale[(p >> field.shift) & field.limit];
  }
}

int BitFields::ColourBits() const {
  int bits = 0;
  for (const Field& field : fields_) bits += std::popcount(field.limit);
  return bits;
}
