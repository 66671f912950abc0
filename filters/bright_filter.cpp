/*
 * Sends an image's values through a transfer curve along one of two routes. A palette image has
 * its palette bytes mapped in place and its pixel indices left alone. Other images are rewritten
 * line by line: each colour group is unpacked to one byte per value, looked up in a table built
 * once for the image's depth, and packed again at the same depth.
 */
#include "filters/bright_filter.h"

#include <algorithm>
#include <array>

#include "filters/filter_frame.h"
#include "platform/kernel/global_memory.h"

namespace {

// Compares the unclamped entries, so a curve that leaves 0..255 anywhere does not count as the
// identity.
bool IsIdentity(const TransferCurve& curve) {
  for (int i = 0; i < 256; ++i)
    if (curve[static_cast<std::size_t>(i)] != i) return false;
  return true;
}

ResultCode ApplyToPalette(PDFImage& image, const TransferCurve& curve) {
  auto* entries = static_cast<BYTE*>(GlobalLock(image.palette));
  // The old byte is the index into the curve, and clamping must come before the cast, or an entry
  // of 256 would wrap to 0.
  for (int k = 0; k < image.paletteSize * 3; ++k)
    entries[k] = static_cast<BYTE>(std::clamp(curve[entries[k]], 0, 255));
  GlobalUnlock(image.palette);
  return FinishPaletteOnly(image);
}

// The level of each input level: the mean of the curve over the inputs the level stands for,
// scaled down to the levels. The sums are taken in 32 bits; steep curves on images of few bits
// per component would overflow 16.
std::array<BYTE, 256> LevelTable(const TransferCurve& curve, int bits) {
  // Expects 1 to 8 bits; with more, the width would be 0 and the divisions below would fail.
  const int levels = 1 << bits;
  const int width = 256 / levels;
  std::array<BYTE, 256> table{};
  for (int l = 0; l < levels; ++l) {
    LONG sum = 0;
    for (int j = 0; j < width; ++j) sum += curve[static_cast<std::size_t>(width * l + j)];
    // The first division takes the mean, the second scales it to the levels. With 4 bits and the
    // identity curve, level 5 covers inputs 80..95: 1400 / 16 = 87, and 87 / 16 = 5.
    table[static_cast<std::size_t>(l)] =
        static_cast<BYTE>(std::clamp<LONG>(sum / width / width, 0, levels - 1));
  }
  return table;
}

}  // namespace

ResultCode BrightFilterPDF(PDFImage& image, const TransferCurve& curve) {
  if (const ResultCode r = AcceptImage(FilterKind::kBright, image)) return r;
  if (IsIdentity(curve)) return filter_result::kNothingToDo;
  if (image.type == kImagePalette) return ApplyToPalette(image, curve);

  const int groups = ColourGroups(image);
  const int bits = ComponentBits(image);
  const std::array<BYTE, 256> table = LevelTable(curve, bits);
  WorkLines work;
  if (const ResultCode r = work.Allocate(groups, image.width)) return r;
  const LineCodec codec(groups, bits, image.width);
  return RunLineFilter(image, {image.type, PixelBits(image)}, [&](FilterInput& input, int y, BYTE* target) {
    const BYTE* source = input.Line(y);
    // A missing input line ends the callback with false before anything is packed.
    if (!source) return false;
    for (int g = 0; g < groups; ++g) {
      BYTE* values = work[g];
      codec.Unpack(source, g, values);
      for (int x = 0; x < work.LineBytes(); ++x) values[x] = table[values[x]];
      codec.Pack(target, g, values);
    }
    return true;
  });
}
