// Rows of one byte per pixel, 16 pixels at a time in the lanes of a vector, which GCC and Clang
// compile to SSE2 on x86-64 and NEON on ARM (-O2 leaves loops over bytes scalar otherwise). Bytes
// interleave into pixels of several bytes, and values widen to 16 and 32 bits for sums and narrow
// back to bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/kernel/win_types.h"

namespace byte_lanes {

constexpr int kLanes = 16;

using Bytes = BYTE __attribute__((vector_size(kLanes)));
using Shorts = std::int16_t __attribute__((vector_size(kLanes)));  // 8 lanes
using Ints = std::int32_t __attribute__((vector_size(kLanes)));    // 4 lanes
using Floats = float __attribute__((vector_size(kLanes)));         // 4 lanes

inline Bytes Load(const BYTE* bytes) {
  Bytes value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

inline void Store(BYTE* bytes, Bytes value) { std::memcpy(bytes, &value, sizeof value); }

// A vector of one value in every lane.
template <class Vector, class Value>
Vector Splat(Value value) {
  using Element = std::decay_t<decltype(Vector{}[0])>;
  Vector vector;
  for (int lane = 0; lane < static_cast<int>(sizeof(Vector) / sizeof(Element)); ++lane)
    vector[lane] = static_cast<Element>(value);
  return vector;
}

// The bytes of two vectors one after the other, a0 b0 a1 b1 ..., of their first (low) or last
// (high) 8 bytes; and so their pairs of bytes, a0 a1 b0 b1 a2 a3 b2 b3 ...
inline Bytes InterleaveLow(Bytes a, Bytes b) {
  return __builtin_shufflevector(a, b, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
}
inline Bytes InterleaveHigh(Bytes a, Bytes b) {
  return __builtin_shufflevector(a, b, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
}
inline Bytes InterleavePairsLow(Bytes a, Bytes b) {
  return std::bit_cast<Bytes>(
      __builtin_shufflevector(std::bit_cast<Shorts>(a), std::bit_cast<Shorts>(b), 0, 8, 1, 9, 2, 10, 3, 11));
}
inline Bytes InterleavePairsHigh(Bytes a, Bytes b) {
  return std::bit_cast<Bytes>(__builtin_shufflevector(std::bit_cast<Shorts>(a), std::bit_cast<Shorts>(b), 4,
                                                      12, 5, 13, 6, 14, 7, 15));
}

// Each of the first (low) or last (high) 8 bytes as a 16-bit value: the byte paired with a zero
// byte above it.
inline Shorts WidenLow(Bytes bytes) {
  const Bytes zero{};
  return std::bit_cast<Shorts>(std::endian::native == std::endian::little ? InterleaveLow(bytes, zero)
                                                                          : InterleaveLow(zero, bytes));
}

inline Shorts WidenHigh(Bytes bytes) {
  const Bytes zero{};
  return std::bit_cast<Shorts>(std::endian::native == std::endian::little ? InterleaveHigh(bytes, zero)
                                                                          : InterleaveHigh(zero, bytes));
}

// Each of the first or last 4 non-negative 16-bit values as a 32-bit value.
inline Ints WidenLow(Shorts shorts) {
  const Shorts zero{};
  if constexpr (std::endian::native == std::endian::little)
    return std::bit_cast<Ints>(__builtin_shufflevector(shorts, zero, 0, 8, 1, 9, 2, 10, 3, 11));
  else
    return std::bit_cast<Ints>(__builtin_shufflevector(zero, shorts, 0, 8, 1, 9, 2, 10, 3, 11));
}

inline Ints WidenHigh(Shorts shorts) {
  const Shorts zero{};
  if constexpr (std::endian::native == std::endian::little)
    return std::bit_cast<Ints>(__builtin_shufflevector(shorts, zero, 4, 12, 5, 13, 6, 14, 7, 15));
  else
    return std::bit_cast<Ints>(__builtin_shufflevector(zero, shorts, 4, 12, 5, 13, 6, 14, 7, 15));
}

// The 8 values of two vectors of 32-bit values that fit in 16 bits, in order, as 16-bit values:
// the low half of each.
inline Shorts Narrow(Ints first, Ints second) {
  constexpr int kLow = std::endian::native == std::endian::little ? 0 : 1;
  return __builtin_shufflevector(std::bit_cast<Shorts>(first), std::bit_cast<Shorts>(second), kLow, kLow + 2,
                                 kLow + 4, kLow + 6, kLow + 8, kLow + 10, kLow + 12, kLow + 14);
}

// The 16 values 0..255 of two vectors of 16-bit values, in order, as bytes: the low byte of each.
inline Bytes Narrow(Shorts first, Shorts second) {
  constexpr int kLow = std::endian::native == std::endian::little ? 0 : 1;
  return __builtin_shufflevector(std::bit_cast<Bytes>(first), std::bit_cast<Bytes>(second), kLow, kLow + 2,
                                 kLow + 4, kLow + 6, kLow + 8, kLow + 10, kLow + 12, kLow + 14, kLow + 16,
                                 kLow + 18, kLow + 20, kLow + 22, kLow + 24, kLow + 26, kLow + 28, kLow + 30);
}

// The 16 values 0..255 of four vectors of 32-bit values, in order, as bytes.
inline Bytes Narrow(Ints first, Ints second, Ints third, Ints fourth) {
  return Narrow(Narrow(first, second), Narrow(third, fourth));
}

}  // namespace byte_lanes
