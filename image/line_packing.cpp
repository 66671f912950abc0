#include "image/line_packing.h"

#include <cstddef>
#include <cstring>

#include "image/bit_transpose.h"

namespace {

using bit_transpose::GatherLanes;
using bit_transpose::kLanes;
using bit_transpose::ScatterLanes;
using bit_transpose::Vector;

// A block is two runs of 64 pixels side by side in the lanes of the vectors: group j of lane n
// is group 8n + j of the block.
constexpr int kBlockGroups = 8 * kLanes;
constexpr int kMaxPlanes = 24;
constexpr int kMaxGroupBytes = 24;  // a group of triplets

// Where the planes of a conversion lie: row[k] is the first byte of plane k.
template <typename Byte>
struct PlaneRows {
  Byte* row[kMaxPlanes];
};

int Groups(int width) { return (width + 7) / 8; }

// The field position of the lowest of D planes in a field of fieldBits.
int FieldShift(int fieldBits, int D, bool scaled) { return scaled ? fieldBits - D : 0; }

// Stands for the planes beyond D, so that every block reads and writes all eight words alike
// and the words can stay in registers whatever D is.
constexpr BYTE kNoPlane[kBlockGroups] = {};

// The pixel values of the block at group g from D planes, plane k giving value bit k + shift.
// The planes go to fixed words and the shift comes after: a value of D bits moved up by shift
// stays in its byte.
inline void ReadBlock(const PlaneRows<const BYTE>& planes, int first, int D, int shift, int g,
                      Vector (&w)[8]) {
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k) w[7 - k] = GatherLanes(k < D ? planes.row[first + k] + g : kNoPlane, 8, 8);
  bit_transpose::PlanesToValues(w);
#pragma GCC unroll 8
  for (Vector& values : w) values <<= shift;
}

// Plane k takes value bit k + shift. The bits of the next pixel that the shift brings into the
// top of a byte land only in planes beyond D.
inline void WriteBlock(Vector (&w)[8], const PlaneRows<BYTE>& planes, int first, int D, int shift, int g) {
#pragma GCC unroll 8
  for (Vector& values : w) values >>= shift;
  bit_transpose::ValuesToPlanes(w);
  BYTE discarded[kBlockGroups];
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k) ScatterLanes(k < D ? planes.row[first + k] + g : discarded, 8, w[7 - k], 8);
}

template <int kFieldBits>
inline void BlockToFields(const PlaneRows<const BYTE>& planes, int D, int shift, int g, BYTE* out) {
  Vector w[8];
  ReadBlock(planes, 0, D, shift, g, w);
#pragma GCC unroll 8
  for (int j = 0; j < 8; ++j)
    ScatterLanes(out + j * kFieldBits, 8 * kFieldBits, bit_transpose::PackFields<kFieldBits>(w[j]),
                 kFieldBits);
}

template <int kFieldBits>
inline void FieldsToBlock(const BYTE* in, const PlaneRows<BYTE>& planes, int D, int shift, int g) {
  Vector w[8];
#pragma GCC unroll 8
  for (int j = 0; j < 8; ++j)
    w[j] =
        bit_transpose::UnpackFields<kFieldBits>(GatherLanes(in + j * kFieldBits, 8 * kFieldBits, kFieldBits));
  WriteBlock(w, planes, 0, D, shift, g);
}

// Colour c in planes c x B to c x B + B - 1.
inline void BlockToTriplets(const PlaneRows<const BYTE>& planes, int B, int shift, int g, BYTE* out) {
  Vector colour[3][8];
#pragma GCC unroll 8
  for (int c = 0; c < 3; ++c) ReadBlock(planes, c * B, B, shift, g, colour[c]);
#pragma GCC unroll 8
  for (int j = 0; j < 8; ++j) {
    Vector triplets[3];
    bit_transpose::ValuesToTriplets(colour[0][j], colour[1][j], colour[2][j], triplets);
#pragma GCC unroll 8
    for (int t = 0; t < 3; ++t)
      ScatterLanes(out + j * kMaxGroupBytes + 8 * t, 8 * kMaxGroupBytes, triplets[t], 8);
  }
}

inline void TripletsToBlock(const BYTE* in, const PlaneRows<BYTE>& planes, int B, int shift, int g) {
  Vector colour[3][8];
#pragma GCC unroll 8
  for (int j = 0; j < 8; ++j) {
    Vector triplets[3];
#pragma GCC unroll 8
    for (int t = 0; t < 3; ++t)
      triplets[t] = GatherLanes(in + j * kMaxGroupBytes + 8 * t, 8 * kMaxGroupBytes, 8);
    bit_transpose::TripletsToValues(triplets, colour[0][j], colour[1][j], colour[2][j]);
  }
#pragma GCC unroll 8
  for (int c = 0; c < 3; ++c) WriteBlock(colour[c], planes, c * B, B, shift, g);
}

// Lines of a large image come from memory more often than from the caches; asking for all their
// rows first lets the memory deliver them while the first blocks are converted.
template <int kForWrite, typename Byte>
void Prefetch(const PlaneRows<Byte>& planes, int count, int W) {
  constexpr int kCacheLine = 64;
  for (int k = 0; k < count; ++k)
    for (int at = 0; at < Groups(W); at += kCacheLine) __builtin_prefetch(planes.row[k] + at, kForWrite);
}

// Runs block(planes, g, out) over the whole blocks of a row of planes, and over the last, partial
// block through copies of its plane bytes and of its output, so that no block reads or writes
// beyond the groups of the row.
template <typename Block>
void PlanesToPacked(const PlaneRows<const BYTE>& planes, int count, BYTE* out, int W, int groupBytes,
                    Block block) {
  Prefetch<0>(planes, count, W);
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
  BYTE packed[kBlockGroups * kMaxGroupBytes];
  block(local, 0, packed);
  std::memcpy(out + g * groupBytes, packed, rest * static_cast<std::size_t>(groupBytes));
}

template <typename Block>
void PackedToPlanes(const BYTE* in, const PlaneRows<BYTE>& planes, int count, int W, int groupBytes,
                    Block block) {
  Prefetch<1>(planes, count, W);
  const int groups = Groups(W);
  int g = 0;
  for (; g + kBlockGroups <= groups; g += kBlockGroups) block(in + g * groupBytes, planes, g);
  if (g == groups) return;
  const auto rest = static_cast<std::size_t>(groups - g);
  BYTE staged[kBlockGroups * kMaxGroupBytes] = {};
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
    BlockToFields<kFieldBits>(p, D, shift, g, o);
  });
}

template <int kFieldBits>
void FieldsToPlanes(const BYTE* in, const PlaneRows<BYTE>& planes, int W, int D, bool scaled) {
  const int shift = FieldShift(kFieldBits, D, scaled);
  PackedToPlanes(in, planes, D, W, kFieldBits, [=](const BYTE* i, const PlaneRows<BYTE>& p, int g) {
    FieldsToBlock<kFieldBits>(i, p, D, shift, g);
  });
}

template <int kFieldBits>
void RowsToPlanes(const BYTE* rows, BYTE* line, int W, int n, int D, bool scaled) {
  const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(Groups(W)) * kFieldBits;
  const std::ptrdiff_t lineBytes = static_cast<std::ptrdiff_t>(D) * PlaneBytes(W);
  for (int r = 0; r < n; ++r)
    FieldsToPlanes<kFieldBits>(rows + r * rowBytes, ConsecutiveRows(line + r * lineBytes, W, D), W, D,
                               scaled);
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

void PlanesToChunky2(const BYTE* planes, BYTE* out, int W) {
  PlanesToFields<2>(ConsecutiveRows(planes, W, 2), out, W, 2, false);
}

void PlanesToChunky4(const BYTE* planes, BYTE* out, int W, int D, bool scaled) {
  PlanesToFields<4>(ConsecutiveRows(planes, W, D), out, W, D, scaled);
}

void PlanesToChunky8(const BYTE* planes, BYTE* out, int W, int D, bool scaled) {
  PlanesToFields<8>(ConsecutiveRows(planes, W, D), out, W, D, scaled);
}

void PlanesToBGR(const BYTE* line, BYTE* out, int W, int P, bool scaled) {
  const int B = P / 3;
  const int shift = FieldShift(8, B, scaled);
  PlanesToPacked(ConsecutiveRows(line, W, 3 * B), 3 * B, out, W, kMaxGroupBytes,
                 [=](const PlaneRows<const BYTE>& p, int g, BYTE* o) { BlockToTriplets(p, B, shift, g, o); });
}

void ColourPlanesToBytes(const BYTE* line, const PlaneTable& table, int group, BYTE* out, int W, int D,
                         bool scaled) {
  PlanesToFields<8>(RowsOf(line, table.group[group], D), out, W, D, scaled);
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
  RowsToPlanes<2>(rows, line, W, n, 2, false);
}

void Chunky4ToPlanes(const BYTE* rows, BYTE* line, int W, int n, int D, bool scaled) {
  RowsToPlanes<4>(rows, line, W, n, D, scaled);
}

void Chunky8ToPlanes(const BYTE* rows, BYTE* line, int W, int n, int D, bool scaled) {
  RowsToPlanes<8>(rows, line, W, n, D, scaled);
}

void BGRToPlanes(const BYTE* triplets, BYTE* line, int W, int P, bool scaled) {
  const int B = P / 3;
  const int shift = FieldShift(8, B, scaled);
  PackedToPlanes(triplets, ConsecutiveRows(line, W, 3 * B), 3 * B, W, kMaxGroupBytes,
                 [=](const BYTE* i, const PlaneRows<BYTE>& p, int g) { TripletsToBlock(i, p, B, shift, g); });
}

void BytesToColourPlanes(BYTE* line, const PlaneTable& table, int group, const BYTE* in, int W, int D,
                         bool scaled) {
  FieldsToPlanes<8>(in, RowsOf(line, table.group[group], D), W, D, scaled);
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
