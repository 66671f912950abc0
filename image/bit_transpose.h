// The engine of the line converters: plane bytes and pixel values as 64-bit words, and the
// transpositions between them.
//
// The 8 bytes of one plane over 64 pixels are one word, byte g holding group g, and the 8 pixel
// values of one group are one word, byte j holding pixel j. Turning eight words of the first kind
// into eight of the second is a transposition of a 512-bit matrix, done as six exchanges of an
// index bit of the word with a bit of the position within the word; each moves half of all bits
// with a few shifts and masks, far fewer steps than assembling the pixels plane byte by plane
// byte. Two such runs of 64 pixels go side by side in the lanes of a vector, which GCC and Clang
// compile to SSE2 on x86-64 and NEON on ARM, and to word operations where there is neither.
// The short loops over the words are unrolled by pragma (Clang takes GCC's), so that the words
// stay in registers at -O2 too, where GCC would otherwise keep them in memory.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/kernel/win_types.h"

namespace bit_transpose {

using Word = std::uint64_t;
constexpr int kLanes = 2;
using Vector = Word __attribute__((vector_size(kLanes * sizeof(Word))));

// Byte i of memory is bits 8i..8i+7 of a word, whatever the machine's byte order.
inline Word LoadBytes(const BYTE* bytes, std::size_t count) {
  Word value = 0;
  std::memcpy(&value, bytes, count);
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  return value;
}

inline void StoreBytes(BYTE* bytes, Word value, std::size_t count) {
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  std::memcpy(bytes, &value, count);
}

// Lane n is the count bytes from n x stride.
inline Vector GatherLanes(const BYTE* bytes, std::ptrdiff_t stride, std::size_t count) {
  Vector value{};
#pragma GCC unroll 8
  for (int n = 0; n < kLanes; ++n) value[n] = LoadBytes(bytes + n * stride, count);
  return value;
}

inline void ScatterLanes(BYTE* bytes, std::ptrdiff_t stride, Vector value, std::size_t count) {
#pragma GCC unroll 8
  for (int n = 0; n < kLanes; ++n) StoreBytes(bytes + n * stride, value[n], count);
}

// The low `bits` of every `period` bits.
constexpr Word Repeated(int period, int bits) {
  Word pattern = 0;
  for (int at = 0; at < 64; at += period) pattern |= ((Word{1} << bits) - 1) << at;
  return pattern;
}

// Exchanges bit d of the word index with bit log2(s) of the bit position: in each pair of words
// i and i + d (bit d of i clear), the bits of word i at positions with that bit set trade places
// with the bits of word i + d at the positions s lower. Crossed, the bits at positions with that
// bit clear in word i trade with those s higher in word i + d instead, which also reverses the
// order along both index bits.
template <bool kCrossed, int d, int s, std::size_t kWords>
inline void Exchange(Vector (&w)[kWords]) {
  constexpr Word kMask = Repeated(2 * s, s);
#pragma GCC unroll 8
  for (std::size_t i = 0; i < kWords; ++i) {
    if (i & d) continue;
    Vector& low = w[i];
    Vector& high = w[i + d];
    if constexpr (kCrossed) {
      const Vector t = (low ^ (high >> s)) & kMask;
      low ^= t;
      high ^= t << s;
    } else {
      const Vector t = ((low >> s) ^ high) & kMask;
      high ^= t;
      low ^= t << s;
    }
  }
}

// In: word 7 - b holds the plane bytes of value bit b. Pixel 8g + j of a plane is bit 7 - j of
// byte g, so the crossed exchanges of the word index with the bit index put value bit b at bit b
// and pixel j at word j, and the plain exchanges with the byte index then swap word and byte.
// Out: word g holds group g, byte j its pixel j.
inline void PlanesToValues(Vector (&w)[8]) {
  Exchange<true, 1, 1>(w);
  Exchange<true, 2, 2>(w);
  Exchange<true, 4, 4>(w);
  Exchange<false, 1, 8>(w);
  Exchange<false, 2, 16>(w);
  Exchange<false, 4, 32>(w);
}

// Every exchange undoes itself, so the inverse is the same ones in the reverse order.
inline void ValuesToPlanes(Vector (&w)[8]) {
  Exchange<false, 1, 8>(w);
  Exchange<false, 2, 16>(w);
  Exchange<false, 4, 32>(w);
  Exchange<true, 1, 1>(w);
  Exchange<true, 2, 2>(w);
  Exchange<true, 4, 4>(w);
}

// Packed fields of 2 or 4 bits, first pixel in the high bits of a byte, from and to one value
// per byte (8-bit fields are the values themselves). Packing merges neighbouring fields into
// slots of twice the width, the earlier pixel high, until each slot holds a packed byte at its
// bottom, then closes the gaps between the slots; unpacking does the same backwards.
template <int kSlot, int kField>
inline Vector MergeFields(Vector v) {
  return ((v << kField) | (v >> (kSlot / 2))) & Repeated(kSlot, 2 * kField);
}

template <int kSlot, int kField>
inline Vector SplitFields(Vector v) {
  constexpr Word kLow = Repeated(kSlot, kField);
  return ((v >> kField) & kLow) | ((v & kLow) << (kSlot / 2));
}

// Slots of kSlot bits with kBits at the bottom, to slots of twice that with twice the bits.
template <int kSlot, int kBits>
inline Vector CloseSlots(Vector v) {
  return (v | (v >> (kSlot - kBits))) & Repeated(2 * kSlot, 2 * kBits);
}

template <int kSlot, int kBits>
inline Vector OpenSlots(Vector v) {
  return (v | (v << (kSlot - kBits))) & Repeated(kSlot, kBits);
}

template <int kFieldBits>
inline Vector PackFields(Vector values) {
  if constexpr (kFieldBits == 2) return CloseSlots<32, 8>(MergeFields<32, 4>(MergeFields<16, 2>(values)));
  if constexpr (kFieldBits == 4) return CloseSlots<32, 16>(CloseSlots<16, 8>(MergeFields<16, 4>(values)));
  return values;
}

template <int kFieldBits>
inline Vector UnpackFields(Vector packed) {
  if constexpr (kFieldBits == 2) return SplitFields<16, 2>(SplitFields<32, 4>(OpenSlots<32, 8>(packed)));
  if constexpr (kFieldBits == 4) return SplitFields<16, 4>(OpenSlots<16, 8>(OpenSlots<32, 16>(packed)));
  return packed;
}

// Blue-green-red triplets of 8 pixels from the values of the three colours: a transposition of
// 4 x 8 bytes (the fourth colour zero) turns them into four pairs of 4-byte pixels, pair p in
// word 2 x (p mod 2) + p / 2, and closing each pair up to 6 bytes leaves the triplets in three
// words.
inline void ValuesToTriplets(Vector blue, Vector green, Vector red, Vector (&triplets)[3]) {
  Vector w[4] = {blue, green, red, Vector{}};
  Exchange<false, 1, 8>(w);
  Exchange<false, 2, 16>(w);
  Exchange<false, 1, 32>(w);
  Vector pair[4];
#pragma GCC unroll 8
  for (int p = 0; p < 4; ++p) {
    const Vector pixels = w[2 * (p & 1) + (p >> 1)];
    pair[p] = (pixels & 0xFFFFFF) | ((pixels >> 8) & 0xFFFFFF000000);
  }
  triplets[0] = pair[0] | (pair[1] << 48);
  triplets[1] = (pair[1] >> 16) | (pair[2] << 32);
  triplets[2] = (pair[2] >> 32) | (pair[3] << 16);
}

inline void TripletsToValues(const Vector (&triplets)[3], Vector& blue, Vector& green, Vector& red) {
  constexpr Word kSixBytes = 0xFFFFFFFFFFFF;
  const Vector pair[4] = {triplets[0] & kSixBytes, ((triplets[0] >> 48) | (triplets[1] << 16)) & kSixBytes,
                          ((triplets[1] >> 32) | (triplets[2] << 32)) & kSixBytes, triplets[2] >> 16};
  Vector w[4];
#pragma GCC unroll 8
  for (int p = 0; p < 4; ++p)
    w[2 * (p & 1) + (p >> 1)] = (pair[p] & 0xFFFFFF) | ((pair[p] << 8) & 0xFFFFFF00000000);
  Exchange<false, 1, 32>(w);
  Exchange<false, 2, 16>(w);
  Exchange<false, 1, 8>(w);
  blue = w[0];
  green = w[1];
  red = w[2];
}

}  // namespace bit_transpose
