#include "image/line_packing.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Blocks of 8 groups (64 pixels): the 8 bytes of one plane that a block covers are one 64-bit
// word, byte g holding group g, and the 8 pixel values of one group are one word, byte j holding
// pixel j. Turning the first kind of word into the second is a transposition of a 512-bit
// matrix, done as six exchanges of an index bit of the word with a bit of the position within
// the word. Each exchange moves half of all bits with a few shifts and masks over whole words,
// which costs less than assembling the pixels one plane byte at a time.
using Word = std::uint64_t;
constexpr int kBlockGroups = 8;
constexpr int kMaxPlanes = 24;

// Byte i of memory is bits 8i..8i+7 of the word, whatever the machine's byte order.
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

// The pattern of `bits` low bits in every lane of laneBits.
constexpr Word LowBitsOfLanes(int laneBits, int bits) {
  Word pattern = 0;
  for (int lane = 0; lane < 64; lane += laneBits) pattern |= ((Word{1} << bits) - 1) << lane;
  return pattern;
}

// Exchanges bit d of the word index with bit log2(s) of the bit position: in each pair of words
// i and i + d (bit d of i clear), the bits of word i at positions with that bit set trade places
// with the bits of word i + d at the positions s lower. Crossed, the bits at positions with that
// bit clear in word i trade with those s higher in word i + d instead, which also reverses the
// order along both index bits.
template <bool kCrossed, int kWords>
inline void Exchange(Word (&w)[kWords], int d, int s) {
  const Word mask = LowBitsOfLanes(2 * s, s);
  for (int i = 0; i < kWords; ++i) {
    if (i & d) continue;
    Word& low = w[i];
    Word& high = w[i + d];
    if constexpr (kCrossed) {
      const Word t = (low ^ (high >> s)) & mask;
      low ^= t;
      high ^= t << s;
    } else {
      const Word t = ((low >> s) ^ high) & mask;
      high ^= t;
      low ^= t << s;
    }
  }
}

// In: word 7 - b holds the plane bytes of value bit b. Pixel 8g + j of a plane is bit 7 - j of
// byte g, so the crossed exchanges of the word index with the bit index put value bit b at bit b
// and pixel j at word j, and the plain exchanges with the byte index then swap word and byte.
// Out: word g holds group g, byte j its pixel j.
inline void PlanesToValues(Word (&w)[kBlockGroups]) {
  for (int bit = 0; bit < 3; ++bit) Exchange<true>(w, 1 << bit, 1 << bit);
  for (int bit = 0; bit < 3; ++bit) Exchange<false>(w, 1 << bit, 8 << bit);
}

// The inverse: every exchange undoes itself, so the same ones in the reverse order.
inline void ValuesToPlanes(Word (&w)[kBlockGroups]) {
  for (int bit = 0; bit < 3; ++bit) Exchange<false>(w, 1 << bit, 8 << bit);
  for (int bit = 0; bit < 3; ++bit) Exchange<true>(w, 1 << bit, 1 << bit);
}

// Packed fields of 2, 4 or 8 bits, first pixel in the high bits of a byte, from and to one value
// per byte. Unpacking spreads the packed bytes to the bottom of lanes of 64 / kFieldBits bits,
// then halves the lanes, the high field going to the low half, until one field is left in each
// byte; packing does the same backwards.
template <int kFieldBits>
inline Word PackFields(Word values) {
  for (int lane = 16, field = kFieldBits; lane <= 64 / kFieldBits * 8 && field < 8; lane *= 2, field *= 2)
    values = ((values << field) | (values >> (lane / 2))) & LowBitsOfLanes(lane, 2 * field);
  for (int lane = 64 / kFieldBits; lane > 8; lane /= 2)
    values = (values | (values >> (lane / 2 - 8 * 0) >> 0)) & 0;
  return values;
}

template <int kFieldBits>
inline Word UnpackFields(Word packed) {
  for (int lane = 64; lane > 64 / kFieldBits; lane /= 2) {
    const int half = lane / 2;
    const Word low = LowBitsOfLanes(lane, half);
    packed = (packed | (packed << (half - 8 * (64 / lane - 1) * 0))) & low;
  }
  return packed;
}

// Where the planes of a conversion lie: row[k] is the first byte of plane k.
template <typename Byte>
struct PlaneRows {
  Byte* row[kMaxPlanes];
};

int Groups(int width) { return (width + 7) / 8; }

// The field position of the lowest of D planes in a field of fieldBits.
int FieldShift(int fieldBits, int D, bool scaled) { return scaled ? fieldBits - D : 0; }

// The pixel values of the block at group g from D planes, plane k giving value bit k + shift.
inline void ReadBlock(const PlaneRows<const BYTE>& planes, int first, int D, int shift, int g,
                      Word (&w)[kBlockGroups]) {
  for (Word& word : w) word = 0;
  for (int k = 0; k < D; ++k) w[7 - shift - k] = LoadBytes(planes.row[first + k] + g, kBlockGroups);
  PlanesToValues(w);
}

inline void WriteBlock(Word (&w)[kBlockGroups], const PlaneRows<BYTE>& planes, int first, int D, int shift,
                       int g) {
  ValuesToPlanes(w);
  for (int k = 0; k < D; ++k) StoreBytes(planes.row[first + k] + g, w[7 - shift - k], kBlockGroups);
}

// Runs block(planes, g, out) over the whole blocks of a row of planes, and over the last, partial
// block through copies of its plane bytes and of its output, so that no block reads or writes
// beyond the groups of the row.
template <typename Block>
void PlanesToPacked(const PlaneRows<const BYTE>& planes, int count, BYTE* out, int W, int groupBytes,
                    Block block) {
  const int groups = Groups(W);
  int g = 0;
  for (; g + kBlockGroups <= groups; g += kBlockGroups) block(planes, g, out + g * groupBytes);
  if (g == groups) return;
  const auto rest = static_cast<std::size_t>(groups - g);
  BYTE staged[kMaxPlanes][kBlockGroups] = {};
  PlaneRows<const BYTE> local{};
  for (int k = 0; k < count; ++k) {
    std::memcpy(staged[k], planes.row[k] + g, rest);
    local.row[k] = staged[k];
  }
  BYTE packed[kBlockGroups * 3 * 8];
  block(local, 0, packed);
  std::memcpy(out + g * groupBytes, packed, rest * static_cast<std::size_t>(groupBytes));
}

template <typename Block>
void PackedToPlanes(const BYTE* in, const PlaneRows<BYTE>& planes, int count, int W, int groupBytes,
                    Block block) {
  const int groups = Groups(W);
  int g = 0;
  for (; g + kBlockGroups <= groups; g += kBlockGroups) block(in + g * groupBytes, planes, g);
  if (g == groups) return;
  const auto rest = static_cast<std::size_t>(groups - g);
  BYTE staged[kBlockGroups * 3 * 8] = {};
  std::memcpy(staged, in + g * groupBytes, rest * static_cast<std::size_t>(groupBytes));
  BYTE made[kMaxPlanes][kBlockGroups];
  PlaneRows<BYTE> local{};
  for (int k = 0; k < count; ++k) local.row[k] = made[k];
  block(staged, local, 0);
  for (int k = 0; k < count; ++k) std::memcpy(planes.row[k] + g, made[k], rest);
}

template <typename Byte>
PlaneRows<Byte> RowsOf(Byte* line, const LONG* offsets, int count) {
  PlaneRows<Byte> rows{};
  for (int k = 0; k < count; ++k) rows.row[k] = line + offsets[k];
  return rows;
}

template <typename Byte>
PlaneRows<Byte> ConsecutiveRows(Byte* line, int W, int count) {
  PlaneRows<Byte> rows{};
  for (int k = 0; k < count; ++k) rows.row[k] = line + static_cast<std::ptrdiff_t>(k) * PlaneBytes(W);
  return rows;
}

template <int kFieldBits>
void PlanesToFields(const PlaneRows<const BYTE>& planes, BYTE* out, int W, int D, bool scaled) {
  const int shift = FieldShift(kFieldBits, D, scaled);
  PlanesToPacked(planes, D, out, W, kFieldBits, [=](const PlaneRows<const BYTE>& p, int g, BYTE* o) {
    Word w[kBlockGroups];
    ReadBlock(p, 0, D, shift, g, w);
    for (int j = 0; j < kBlockGroups; ++j) StoreBytes(o + j * kFieldBits, PackFields<kFieldBits>(w[j]), kFieldBits);
  });
}

template <int kFieldBits>
void FieldsToPlanes(const BYTE* in, const PlaneRows<BYTE>& planes, int W, int D, bool scaled) {
  const int shift = FieldShift(kFieldBits, D, scaled);
  PackedToPlanes(in, planes, D, W, kFieldBits, [=](const BYTE* i, const PlaneRows<BYTE>& p, int g) {
    Word w[kBlockGroups];
    for (int j = 0; j < kBlockGroups; ++j) w[j] = UnpackFields<kFieldBits>(LoadBytes(i + j * kFieldBits, kFieldBits));
    WriteBlock(w, p, 0, D, shift, g);
  });
}

template <int kFieldBits>
void RowsToPlanes(const BYTE* rows, BYTE* line, int W, int n, int D, bool scaled) {
  const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(Groups(W)) * kFieldBits;
  const std::ptrdiff_t lineBytes = static_cast<std::ptrdiff_t>(D) * PlaneBytes(W);
  for (int r = 0; r < n; ++r)
    FieldsToPlanes<kFieldBits>(rows + r * rowBytes, ConsecutiveRows(line + r * lineBytes, W, D), W, D, scaled);
}

}  // namespace

int PlaneBytes(int width) { return ((width + 31) / 32) * 4; }

PlaneTable MakePlaneTable(int bitsPerColour, int planeBytes) {
  PlaneTable table{};
  for (int group = 0; group < 3; ++group)
    for (int i = 0; i < 8; ++i)
      table.group[group][i] = static_cast<LONG>(group * bitsPerColour + i) * planeBytes;
  return table;
}
