/*
 * Converts one row of DIB or surface pixels into destination pixels, taking the source pixel at
 * columns[i] for output i. The two selecting functions return a converter from a table, to be run
 * row by row with a RowContext. Indexed sources go through the context's lookup, except in a plain
 * index copy; direct colours headed for an indexed surface go through its translator; the other
 * converters ignore the context.
 */
#include "platform/gdi/row_converters.h"

namespace {

// The leftmost pixel sits in the highest bits of its byte. At 1 bit, x = 10 is byte 1 shifted
// right by 5; at 4 bits, x = 3 is the low half of byte 1.
template <int kBits>
std::uint32_t IndexAt(const std::uint8_t* row, int x) {
  if constexpr (kBits == 1) {
    return (static_cast<std::uint32_t>(row[x >> 3]) >> (7 - (x & 7))) & 1u;
  } else if constexpr (kBits == 4) {
    return (static_cast<std::uint32_t>(row[x >> 1]) >> ((x & 1) ? 0 : 4)) & 0x0Fu;
  } else {
    return row[x];
  }
}

// The bytes lie blue, green, red, so 10 20 30 in hex becomes 0x00302010.
std::uint32_t Bgr24At(const std::uint8_t* row, int x) {
  const std::uint8_t* p = row + 3 * static_cast<std::ptrdiff_t>(x);
  return (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
}

// The lookup must have an entry for each index the row holds: up to 2, 16 or 256 by depth.
template <int kBits, class Out>
void IndexedRow(const std::uint8_t* source, const int* columns, int count, const RowContext& context,
                std::uint8_t* out) {
  auto* pixels = reinterpret_cast<Out*>(out);
  for (int i = 0; i < count; ++i)
    pixels[i] = static_cast<Out>(context.lookup[IndexAt<kBits>(source, columns[i])]);
}

void Bgr24ToRgb32(const std::uint8_t* source, const int* columns, int count, const RowContext&,
                  std::uint8_t* out) {
  auto* pixels = reinterpret_cast<std::uint32_t*>(out);
  for (int i = 0; i < count; ++i) pixels[i] = Bgr24At(source, columns[i]);
}

void Bgr24ToIndex8(const std::uint8_t* source, const int* columns, int count, const RowContext& context,
                   std::uint8_t* out) {
  for (int i = 0; i < count; ++i)
    out[i] = context.translator->Map(ColorFromRgbPixel(Bgr24At(source, columns[i])));
}

// Gathers by column rather than copying a block, since columns may repeat, skip or run backwards.
template <class Pixel>
void CopyRow(const std::uint8_t* source, const int* columns, int count, const RowContext&,
             std::uint8_t* out) {
  const auto* in = reinterpret_cast<const Pixel*>(source);
  auto* pixels = reinterpret_cast<Pixel*>(out);
  for (int i = 0; i < count; ++i) pixels[i] = in[columns[i]];
}

void Rgb32ToIndex8(const std::uint8_t* source, const int* columns, int count, const RowContext& context,
                   std::uint8_t* out) {
  const auto* in = reinterpret_cast<const std::uint32_t*>(source);
  for (int i = 0; i < count; ++i) out[i] = context.translator->Map(ColorFromRgbPixel(in[columns[i]]));
}

// [source depth][destination format]
constexpr RowConverter kDibConverters[4][2] = {
    {IndexedRow<1, std::uint32_t>, IndexedRow<1, std::uint8_t>},
    {IndexedRow<4, std::uint32_t>, IndexedRow<4, std::uint8_t>},
    {IndexedRow<8, std::uint32_t>, IndexedRow<8, std::uint8_t>},
    {Bgr24ToRgb32, Bgr24ToIndex8},
};

// [source format][destination format]
constexpr RowConverter kSurfaceConverters[2][2] = {
    {CopyRow<std::uint32_t>, Rgb32ToIndex8},
    {IndexedRow<8, std::uint32_t>, CopyRow<std::uint8_t>},
};

// The slot is the row of kDibConverters, so the two must keep the same order.
int DepthSlot(int bitCount) {
  switch (bitCount) {
    case 1:
      return 0;
    case 4:
      return 1;
    case 8:
      return 2;
    case 24:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

RowConverter DibRowConverter(int bitCount, PixelFormat destination) {
  const int slot = DepthSlot(bitCount);
  return slot < 0 ? nullptr : kDibConverters[slot][static_cast<int>(destination)];
}

RowConverter SurfaceRowConverter(PixelFormat source, PixelFormat destination) {
  return kSurfaceConverters[static_cast<int>(source)][static_cast<int>(destination)];
}
