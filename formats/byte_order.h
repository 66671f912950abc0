// 16- and 32-bit numbers in file layouts, in either byte order.
#pragma once

#include "platform/kernel/win_types.h"

// Stores and fetches 16- and 32-bit numbers byte by byte, so the result depends neither on the
// machine's own byte order nor on alignment. The 32-bit functions are built from the 16-bit ones.
enum class ByteOrder { kLittleEndian, kBigEndian };

inline void PutWord(BYTE* at, unsigned value, ByteOrder order = ByteOrder::kLittleEndian) {
  const BYTE low = static_cast<BYTE>(value & 0xFF);
  const BYTE high = static_cast<BYTE>((value >> 8) & 0xFF);
  at[0] = order == ByteOrder::kLittleEndian ? low : high;
  at[1] = order == ByteOrder::kLittleEndian ? high : low;
}

inline void PutLong(BYTE* at, DWORD value, ByteOrder order = ByteOrder::kLittleEndian) {
  const bool little = order == ByteOrder::kLittleEndian;
  // 0x12345678 becomes 78 56 34 12 in little-endian order and 12 34 56 78 in big-endian order.
  PutWord(at + (little ? 0 : 2), value & 0xFFFF, order);
  PutWord(at + (little ? 2 : 0), value >> 16, order);
}

inline WORD GetWord(const BYTE* at, ByteOrder order = ByteOrder::kLittleEndian) {
  return order == ByteOrder::kLittleEndian ? static_cast<WORD>(at[0] | (at[1] << 8))
                                           : static_cast<WORD>((at[0] << 8) | at[1]);
}

inline DWORD GetLong(const BYTE* at, ByteOrder order = ByteOrder::kLittleEndian) {
  const bool little = order == ByteOrder::kLittleEndian;
  // The upper half is widened before the shift, as a promoted WORD could shift into the sign bit
  // of an int.
  return static_cast<DWORD>(GetWord(at + (little ? 0 : 2), order)) |
         (static_cast<DWORD>(GetWord(at + (little ? 2 : 0), order)) << 16);
}
