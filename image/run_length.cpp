#include "image/run_length.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pdf {

namespace {

using Word = std::uint64_t;

// 16 bytes at a time, which GCC and Clang compile to SSE2 on x86-64 and NEON on ARM.
using Bytes16 = BYTE __attribute__((vector_size(16)));

Bytes16 Load16(const BYTE* bytes) {
  Bytes16 value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

void Store16(BYTE* bytes, Bytes16 value) { std::memcpy(bytes, &value, sizeof value); }

#if defined(__SSE2__)
// Bit k: bytes[k] == bytes[k + 1], for the 65 bytes from bytes on. x86-64 has an instruction that
// gathers the top bits of 16 bytes, which the portable form below spells with two multiplications.
Word EqualPairWord(const BYTE* bytes) {
  Word pairs = 0;
#pragma GCC unroll 4
  for (int k = 0; k < 64; k += 16) {
    const __m128i equal = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k + 1)));
    pairs |= static_cast<Word>(static_cast<unsigned>(_mm_movemask_epi8(equal))) << k;
  }
  return pairs;
}
#else
constexpr Word kHighs = 0x8080808080808080ull;

// Byte i of memory is bits 8i..8i+7, whatever the machine's byte order.
Word Load64(const BYTE* bytes) {
  Word value;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  return value;
}

// Bit i of the result: the top bit of byte i. The multiplication moves each top bit to its place
// in the top byte; no two of its terms meet, so nothing carries.
Word TopBits(Word bytes) { return ((bytes & kHighs) * 0x0002040810204081ull) >> 56; }

// Bit k: bytes[k] == bytes[k + 1], for the 65 bytes from bytes on.
Word EqualPairWord(const BYTE* bytes) {
  Word pairs = 0;
#pragma GCC unroll 4
  for (int k = 0; k < 64; k += 16) {
    const auto equal = std::bit_cast<Bytes16>(Load16(bytes + k) == Load16(bytes + k + 1));
    const auto* flags = reinterpret_cast<const BYTE*>(&equal);
    pairs |= (TopBits(Load64(flags)) | TopBits(Load64(flags + 8)) << 8) << k;
  }
  return pairs;
}
#endif

// Bit k of the words: row[k] == row[k + 1], for k < n - 1; the bits from n - 1 on are 0. The
// last word is made from a copy of the row's end, since nothing past the row may be read.
void FindEqualPairs(const BYTE* row, UINT n, Word* pairs) {
  UINT word = 0;
  for (; 64 * word + 65 <= n; ++word) pairs[word] = EqualPairWord(row + 64 * word);
  if (n == 0) return;
  BYTE end[80] = {};
  std::memcpy(end, row + 64 * word, n - 64 * word);
  pairs[word] = EqualPairWord(end) & ((Word{1} << (n - 64 * word - 1)) - 1);
}

// Copies n bytes with a few moves that may overlap but never touch a byte outside the n at either
// end, for the bytes at the end of a row, after which there may be nothing to read.
void CopyExactly(BYTE* to, const BYTE* from, UINT n) {
  if (n >= 16) {
    for (UINT k = 0; k + 16 < n; k += 16) std::memcpy(to + k, from + k, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n > 0) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

// The literal packets of count bytes from `from`, after which room bytes may be read: packets
// of 128 and one of the rest.
BYTE* PutLongLiterals(BYTE* out, const BYTE* from, UINT count, UINT room) {
  for (; count > 128; count -= 128, room -= 128) {
    *out++ = 127;
    CopyExactly(out, from, 128);
    out += 128;
    from += 128;
  }
  out[0] = static_cast<BYTE>(count - 1);
  const UINT reach = (count + 31) / 32 * 32;  // the bytes that are read
  if (room >= reach) {
    for (UINT k = 0; k < reach; k += 32) {
      Store16(out + 1 + k, Load16(from + k));
      Store16(out + 17 + k, Load16(from + 16 + k));
    }
  } else {
    CopyExactly(out + 1, from, count);
  }
  return out + count + (count > 0);
}

// The same; most literal packets are short, and when 32 bytes may be read, 32 are moved whatever
// the count (into the slack after the coding), without a branch on the count. Returns the end of
// the packets, which is out when count is 0.
[[gnu::always_inline]] inline BYTE* PutLiterals(BYTE* out, const BYTE* from, UINT count, UINT room) {
  if (count > 32 || room < 32) [[unlikely]]
    return PutLongLiterals(out, from, count, room);
  out[0] = static_cast<BYTE>(count - 1);
  Store16(out + 1, Load16(from));
  Store16(out + 17, Load16(from + 16));
  return out + count + (count > 0);
}

}  // namespace

UINT RunLengthEncodeRow(const BYTE* row, UINT n, BYTE* out) {
  // The exact packet boundaries are part of what the program writes. Two or more equal bytes
  // always make a run packet (of at most 128); the bytes between runs go out as literal packets
  // of 128 bytes from the first of them, the last one holding the rest. The stretches of equal
  // bytes are read off a bit mask of the equal neighbours: its changes from 0 to 1 and back,
  // taken one after the other from each word, are where the stretches begin and end.
  Word pairs[kMaxRunLengthRow / 64 + 1];
  FindEqualPairs(row, n, pairs);
  BYTE* o = out;
  UINT next = 0;    // the first byte not yet coded
  UINT first = 0;   // of the stretch being read
  Word before = 0;  // the last bit of the previous word
  bool inStretch = false;
  for (UINT word = 0; word * 64 < n; ++word) {
    const Word bits = pairs[word];
    for (Word changes = bits ^ (bits << 1 | before); changes != 0; changes &= changes - 1) {
      const UINT k = word * 64 + static_cast<UINT>(std::countr_zero(changes));
      inStretch = !inStretch;
      if (inStretch) {
        first = k;
        continue;
      }
      // Bytes first .. k are equal, and neither neighbour of the stretch equals them: the
      // literals before them, then their runs. The single byte that a stretch longer than 128
      // may leave begins the next literal, as a run starts only at two equal bytes.
      o = PutLiterals(o, row + next, first - next, n - next);
      UINT count = k + 1 - first;
      for (; count > 128; count -= 128, o += 2) {
        o[0] = 0xFF;
        o[1] = row[first];
      }
      if (count >= 2) {
        o[0] = static_cast<BYTE>(0x80 | (count - 1));
        o[1] = row[first];
        o += 2;
      }
      next = count >= 2 ? k + 1 : k;
    }
    before = bits >> 63;
  }
  o = PutLiterals(o, row + next, n - next, n - next);
  return static_cast<UINT>(o - out);
}

bool RunLengthDecode(PdfInput& input, BYTE* out, UINT n) {
  // No packet makes less than one byte of two coded bytes, so the line's coding lies within 2n
  // bytes and is decoded where it lies in the input's buffer. Most packets are short, so 32 bytes
  // at a time are stored whatever their number; the input's slack and the output's make room for
  // the bytes moved past a packet.
  UINT available = 0;
  const BYTE* const start = input.Span(2 * n, available);
  const BYTE* in = start;
  const BYTE* const end = start + available;
  UINT done = 0;
  while (done < n) {
    if (in == end) return false;
    const UINT control = *in;
    const UINT count = (control & 0x7F) + 1;
    if (count > n - done) return false;
    BYTE* const to = out + done;
    if (control >= 0x80) {
      if (end - in < 2) return false;
      const Bytes16 fill = Bytes16{} + in[1];
      Store16(to, fill);
      Store16(to + 16, fill);
      for (UINT k = 32; k < count; k += 32) {
        Store16(to + k, fill);
        Store16(to + k + 16, fill);
      }
      in += 2;
    } else {
      if (count >= static_cast<UINT>(end - in)) return false;
      Store16(to, Load16(in + 1));
      Store16(to + 16, Load16(in + 17));
      for (UINT k = 32; k < count; k += 32) {
        Store16(to + k, Load16(in + 1 + k));
        Store16(to + k + 16, Load16(in + 17 + k));
      }
      in += count + 1;
    }
    done += count;
  }
  input.Skip(static_cast<UINT>(in - start));
  return true;
}

}  // namespace pdf
