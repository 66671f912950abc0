/*
 * Replaces the palette indices of an image by the colours they stand for, as gray or RGB values of
 * the wanted depth. Pal2RGBGrayPDF checks the request and copies the palette; ToGray or ToRGB then
 * unpacks each line to one index per byte, looks up the values in the work lines and packs them
 * into the target.
 */
#include "filters/rgb_gray_substitution.h"

#include <array>

#include "filters/filter_frame.h"
#include "platform/kernel/global_memory.h"

namespace {

using Palette = std::array<std::array<BYTE, 3>, 256>;

// Entries from paletteSize on stay black, so an index beyond the palette still finds a defined
// colour. paletteSize must not exceed 256.
Palette CopyOfPalette(const PDFImage& image) {
  Palette palette{};
  const auto* entries = static_cast<const BYTE*>(GlobalLock(image.palette));
  for (int k = 0; k < image.paletteSize; ++k)
    for (int c = 0; c < 3; ++c)
      palette[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] = entries[3 * k + c];
  GlobalUnlock(image.palette);
  return palette;
}

ResultCode ToGray(PDFImage& image, const Palette& palette, int bits) {
  std::array<BYTE, 256> gray{};
  for (std::size_t k = 0; k < 256; ++k) {
    const auto& [r, g, b] = palette[k];
    // The weights add up to 100, so white stays 255. The division comes before the shift: (200,
    // 100, 50) gives 12450 / 100 = 124, and for 4 bits 124 >> 4 = 7.
    gray[k] = static_cast<BYTE>((r * 30 + g * 59 + b * 11) / 100 >> (8 - bits));
  }
  WorkLines work;
  if (const ResultCode r = work.Allocate(1, image.width)) return r;
  const LineCodec in(1, PixelBits(image), image.width);
  const LineCodec out(1, bits, image.width);
  return RunLineFilter(image, {kImageGray, bits}, [&](FilterInput& input, int y, BYTE* target) {
    const BYTE* source = input.Line(y);
    if (!source) return false;
    BYTE* values = work[0];
    in.Unpack(source, 0, values);
    for (int x = 0; x < work.LineBytes(); ++x) values[x] = gray[values[x]];
    out.Pack(target, 0, values);
    return true;
  });
}

ResultCode ToRGB(PDFImage& image, const Palette& palette, int bits) {
  WorkLines work;
  if (const ResultCode r = work.Allocate(3, image.width)) return r;
  const LineCodec in(1, PixelBits(image), image.width);
  const LineCodec out(3, bits, image.width);
  const int drop = 8 - bits;
  return RunLineFilter(image, {kImageRGB, 3 * bits}, [&](FilterInput& input, int y, BYTE* target) {
    const BYTE* source = input.Line(y);
    if (!source) return false;
    BYTE* blue = work[0];
    BYTE* green = work[1];
    BYTE* red = work[2];
    // The blue line holds the indices first; each is read before its blue value overwrites it, so
    // three work lines are enough.
    in.Unpack(source, 0, blue);
    for (int x = 0; x < work.LineBytes(); ++x) {
      const auto& entry = palette[blue[x]];
      red[x] = static_cast<BYTE>(entry[0] >> drop);
      green[x] = static_cast<BYTE>(entry[1] >> drop);
      blue[x] = static_cast<BYTE>(entry[2] >> drop);
    }
    for (int g = 0; g < 3; ++g) out.Pack(target, g, work[g]);
    return true;
  });
}

}  // namespace

ResultCode Pal2RGBGrayPDF(PDFImage& image, bool toRGB, int bits) {
  if (const ResultCode r = AcceptImage(FilterKind::kPal2RGBGray, image)) return r;
  if (bits < 1 || bits > 8) return filter_result::kNothingToDo;
  const Palette palette = CopyOfPalette(image);
  return toRGB ? ToRGB(image, palette, bits) : ToGray(image, palette, bits);
}
