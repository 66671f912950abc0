#include "image/run_length.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace pdf {

namespace {

std::uint64_t Load64(const BYTE* bytes) {
  std::uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  return value;
}

// The first k >= i with row[k] == row[k + 1], or n when no two neighbours are equal. Eight
// neighbour pairs are compared at a time: a zero byte in the difference of the row and the row
// moved by one marks an equal pair, and the lowest one is the first.
UINT FindEqualPair(const BYTE* row, UINT i, UINT n) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  for (; i + 9 <= n; i += 8) {
    const std::uint64_t difference = Load64(row + i) ^ Load64(row + i + 1);
    const std::uint64_t zeros = (difference - kOnes) & ~difference & kHighs;
    if (zeros) return i + static_cast<UINT>(std::countr_zero(zeros)) / 8;
  }
  for (; i + 1 < n; ++i)
    if (row[i] == row[i + 1]) return i;
  return n;
}

BYTE* PutLiterals(const BYTE* bytes, UINT count, BYTE* out) {
  *out++ = static_cast<BYTE>(count - 1);
  std::memcpy(out, bytes, count);
  return out + count;
}

}  // namespace

UINT RunLengthEncodeRow(const BYTE* row, UINT n, BYTE* out) {
  // The exact packet boundaries are part of what the program writes. Two or more equal bytes
  // always make a run packet (of at most 128); the bytes between runs go out as literal packets
  // of 128 bytes from the first of them, the last one holding the rest.
  BYTE* o = out;
  UINT i = 0;
  while (i < n) {
    const UINT run = FindEqualPair(row, i, n);
    for (; run - i > 128; i += 128) o = PutLiterals(row + i, 128, o);
    if (run > i) o = PutLiterals(row + i, run - i, o);
    if (run == n) break;
    const UINT limit = std::min(n - 1, run + 127);
    UINT j = run + 1;
    while (j < limit && row[j + 1] == row[run]) ++j;
    *o++ = static_cast<BYTE>(0x80 | (j - run));
    *o++ = row[run];
    i = j + 1;
  }
  return static_cast<UINT>(o - out);
}

bool RunLengthDecode(PdfInput& input, BYTE* out, UINT n) {
  // No packet makes less than one byte of two coded bytes, so the line's coding lies within 2n
  // bytes and is decoded where it lies in the input's buffer.
  UINT available = 0;
  const BYTE* const start = input.Span(2 * n, available);
  const BYTE* in = start;
  const BYTE* const end = start + available;
  UINT done = 0;
  while (done < n) {
    if (in == end) return false;
    const UINT control = *in++;
    const UINT count = (control & 0x7F) + 1;
    if (count > n - done) return false;
    if (control < 0x80) {
      if (static_cast<UINT>(end - in) < count) return false;
      std::memcpy(out + done, in, count);
      in += count;
    } else {
      if (in == end) return false;
      std::memset(out + done, *in++, count);
    }
    done += count;
  }
  input.Skip(static_cast<UINT>(in - start));
  return true;
}

}  // namespace pdf
