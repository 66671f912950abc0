#include "image/line_packing.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Eight pixels at a time: a group of 8 pixel values is held as one 64-bit word with pixel j in
// byte j, and one plane byte (pixel j in bit 7 - j) turns into such a word, or is gathered
// from it, by a single multiplication. The multiplier places bit 7 - j of the plane byte, or
// bit 0 of byte j, on distinct positions, so no carries mix the pixels.
constexpr std::uint64_t kSpreadMultiplier = 0x8040201008040201ull;
constexpr std::uint64_t kLowBitOfEachByte = 0x0101010101010101ull;

// Bit 0 of byte j: pixel j of the plane byte.
inline std::uint64_t SpreadPlaneByte(BYTE planeByte) {
  return ((planeByte * kSpreadMultiplier) >> 7) & kLowBitOfEachByte;
}

// Bit `bit` of each of the eight pixel values, as a plane byte.
inline BYTE GatherPlaneByte(std::uint64_t pixels, int bit) {
  return static_cast<BYTE>((((pixels >> bit) & kLowBitOfEachByte) * kSpreadMultiplier) >> 56);
}

inline std::uint64_t LoadPixels(const BYTE* bytes) {
  std::uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  return value;
}

inline void StorePixels(BYTE* bytes, std::uint64_t value) {
  if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
  std::memcpy(bytes, &value, sizeof value);
}

inline int Groups(int width) { return (width + 7) / 8; }

// The field position of the lowest of D planes in a field of fieldBits.
inline int FieldShift(int fieldBits, int D, bool scaled) { return scaled ? fieldBits - D : 0; }

// The eight pixel values of group g from D planes at the given offsets from line.
inline std::uint64_t GroupFromPlanes(const BYTE* line, const LONG* offsets, int g, int D, int shift) {
  std::uint64_t pixels = 0;
  for (int k = 0; k < D; ++k) pixels |= SpreadPlaneByte(line[offsets[k] + g]) << (k + shift);
  return pixels;
}

inline void GroupToPlanes(std::uint64_t pixels, BYTE* line, const LONG* offsets, int g, int D, int shift) {
  for (int k = 0; k < D; ++k) line[offsets[k] + g] = GatherPlaneByte(pixels, k + shift);
}

// Offsets of consecutive planes, PlaneBytes(W) apart.
struct ConsecutivePlanes {
  LONG offsets[8];
  ConsecutivePlanes(int width, int count) {
    for (int k = 0; k < count; ++k) offsets[k] = static_cast<LONG>(k) * PlaneBytes(width);
  }
};

// Packed fields of 2 or 4 bits, first pixel in the high bits of a byte, to and from one value
// per byte.
template <int kFieldBits>
inline std::uint64_t UnpackFields(const BYTE* packed) {
  constexpr int kPerByte = 8 / kFieldBits;
  constexpr unsigned kMask = (1u << kFieldBits) - 1;
  std::uint64_t pixels = 0;
  for (int j = 0; j < 8; ++j) {
    const unsigned field =
        static_cast<unsigned>(packed[j / kPerByte] >> (8 - kFieldBits * (j % kPerByte + 1))) & kMask;
    pixels |= static_cast<std::uint64_t>(field) << (8 * j);
  }
  return pixels;
}

template <int kFieldBits>
inline void PackFields(std::uint64_t pixels, BYTE* packed) {
  constexpr int kPerByte = 8 / kFieldBits;
  for (int i = 0; i < kFieldBits; ++i) {
    unsigned byte = 0;
    for (int j = 0; j < kPerByte; ++j)
      byte = (byte << kFieldBits) | static_cast<unsigned>((pixels >> (8 * (i * kPerByte + j))) & 0xFF);
    packed[i] = static_cast<BYTE>(byte);
  }
}

template <int kFieldBits>
void PlanesToFields(const BYTE* planes, BYTE* out, int W, int D, bool scaled) {
  const ConsecutivePlanes table(W, D);
  const int shift = FieldShift(kFieldBits, D, scaled);
  for (int g = 0; g < Groups(W); ++g)
    PackFields<kFieldBits>(GroupFromPlanes(planes, table.offsets, g, D, shift), out + g * kFieldBits);
}

template <int kFieldBits>
void FieldsToPlanes(const BYTE* rows, BYTE* line, int W, int n, int D, bool scaled) {
  const ConsecutivePlanes table(W, D);
  const int shift = FieldShift(kFieldBits, D, scaled);
  const LONG rowBytes = static_cast<LONG>(Groups(W)) * kFieldBits;
  const LONG lineBytes = static_cast<LONG>(D) * PlaneBytes(W);
  for (int r = 0; r < n; ++r) {
    const BYTE* row = rows + r * rowBytes;
    BYTE* out = line + r * lineBytes;
    for (int g = 0; g < Groups(W); ++g)
      GroupToPlanes(UnpackFields<kFieldBits>(row + g * kFieldBits), out, table.offsets, g, D, shift);
  }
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

void PlaneToChunky1(const BYTE* plane, BYTE* out, int W) {
  std::memcpy(out, plane, static_cast<std::size_t>(Groups(W)));
}

void PlanesToChunky2(const BYTE* planes, BYTE* out, int W) { PlanesToFields<2>(planes, out, W, 2, false); }

void PlanesToChunky4(const BYTE* planes, BYTE* out, int W, int D, bool scaled) {
  PlanesToFields<4>(planes, out, W, D, scaled);
}

void PlanesToChunky8(const BYTE* planes, BYTE* out, int W, int D, bool scaled) {
  const ConsecutivePlanes table(W, D);
  const int shift = FieldShift(8, D, scaled);
  for (int g = 0; g < Groups(W); ++g)
    StorePixels(out + 8 * g, GroupFromPlanes(planes, table.offsets, g, D, shift));
}

void PlanesToBGR(const BYTE* line, BYTE* out, int W, int P, bool scaled) {
  const int B = P / 3;
  const PlaneTable table = MakePlaneTable(B, PlaneBytes(W));
  const int shift = FieldShift(8, B, scaled);
  for (int g = 0; g < Groups(W); ++g) {
    std::uint64_t colour[3];
    for (int c = 0; c < 3; ++c) colour[c] = GroupFromPlanes(line, table.group[c], g, B, shift);
    BYTE* triplets = out + 24 * g;
    for (int j = 0; j < 8; ++j)
      for (int c = 0; c < 3; ++c) triplets[3 * j + c] = static_cast<BYTE>(colour[c] >> (8 * j));
  }
}

void ColourPlanesToBytes(const BYTE* line, const PlaneTable& table, int group, BYTE* out, int W, int D,
                         bool scaled) {
  const int shift = FieldShift(8, D, scaled);
  for (int g = 0; g < Groups(W); ++g)
    StorePixels(out + 8 * g, GroupFromPlanes(line, table.group[group], g, D, shift));
}

void PadPlaneRows(const BYTE* rows, BYTE* planes, int W, int n) {
  const std::size_t rowBytes = static_cast<std::size_t>(Groups(W));
  const std::size_t planeBytes = static_cast<std::size_t>(PlaneBytes(W));
  for (std::size_t r = 0; r < static_cast<std::size_t>(n); ++r) {
    std::memcpy(planes + r * planeBytes, rows + r * rowBytes, rowBytes);
    std::memset(planes + r * planeBytes + rowBytes, 0, planeBytes - rowBytes);
  }
}

void Chunky2ToPlanes(const BYTE* rows, BYTE* line, int W, int n) {
  FieldsToPlanes<2>(rows, line, W, n, 2, false);
}

void Chunky4ToPlanes(const BYTE* rows, BYTE* line, int W, int n, int D, bool scaled) {
  FieldsToPlanes<4>(rows, line, W, n, D, scaled);
}

void Chunky8ToPlanes(const BYTE* rows, BYTE* line, int W, int n, int D, bool scaled) {
  const ConsecutivePlanes table(W, D);
  const int shift = FieldShift(8, D, scaled);
  const LONG rowBytes = static_cast<LONG>(Groups(W)) * 8;
  const LONG lineBytes = static_cast<LONG>(D) * PlaneBytes(W);
  for (int r = 0; r < n; ++r) {
    const BYTE* row = rows + r * rowBytes;
    BYTE* out = line + r * lineBytes;
    for (int g = 0; g < Groups(W); ++g)
      GroupToPlanes(LoadPixels(row + 8 * g), out, table.offsets, g, D, shift);
  }
}

void BGRToPlanes(const BYTE* triplets, BYTE* line, int W, int P, bool scaled) {
  const int B = P / 3;
  const PlaneTable table = MakePlaneTable(B, PlaneBytes(W));
  const int shift = FieldShift(8, B, scaled);
  for (int g = 0; g < Groups(W); ++g) {
    const BYTE* in = triplets + 24 * g;
    for (int c = 0; c < 3; ++c) {
      std::uint64_t colour = 0;
      for (int j = 0; j < 8; ++j) colour |= static_cast<std::uint64_t>(in[3 * j + c]) << (8 * j);
      GroupToPlanes(colour, line, table.group[c], g, B, shift);
    }
  }
}

void BytesToColourPlanes(BYTE* line, const PlaneTable& table, int group, const BYTE* in, int W, int D,
                         bool scaled) {
  const int shift = FieldShift(8, D, scaled);
  for (int g = 0; g < Groups(W); ++g)
    GroupToPlanes(LoadPixels(in + 8 * g), line, table.group[group], g, D, shift);
}

int GetPlanePixel(const BYTE* line, const LONG* planeOffsets, int bitPosition, LONG byteOffset, int D) {
  int value = 0;
  for (int k = 0; k < D; ++k) value |= ((line[byteOffset + planeOffsets[k]] >> bitPosition) & 1) << k;
  return value;
}

void PutPlanePixel(BYTE* line, const LONG* planeOffsets, int bitPosition, LONG byteOffset, int D, int value) {
  for (int k = 0; k < D; ++k)
    line[byteOffset + planeOffsets[k]] |= static_cast<BYTE>(((value >> k) & 1) << bitPosition);
}
