#include "filters/gray_filter.h"

#include <array>
#include <cstdint>

#include "filters/filter_frame.h"
#include "platform/kernel/global_memory.h"

namespace {

constexpr int kMaxWeight = 100;

// The weighted mean of three components of the given bits, expanded to 8 bits. The division by the
// total weight is a multiplication by its rounded-up reciprocal, which is exact for every sum of
// three 8-bit components weighted by at most 100. With no weight at all nothing contributes, and
// the mean is black.
class GrayMean {
 public:
  GrayMean(int red, int green, int blue, int bits) {
    for (int v = 0; v < (1 << bits); ++v) {
      const auto expanded = static_cast<std::uint32_t>(ExpandBits(v, bits));
      red_[static_cast<std::size_t>(v)] = expanded * static_cast<std::uint32_t>(red);
      green_[static_cast<std::size_t>(v)] = expanded * static_cast<std::uint32_t>(green);
      blue_[static_cast<std::size_t>(v)] = expanded * static_cast<std::uint32_t>(blue);
    }
    const auto total = static_cast<std::uint64_t>(red + green + blue);
    reciprocal_ = total == 0 ? 0 : ((std::uint64_t{1} << 32) + total - 1) / total;
  }

  BYTE operator()(BYTE red, BYTE green, BYTE blue) const {
    const std::uint64_t sum = red_[red] + green_[green] + blue_[blue];
    return static_cast<BYTE>((sum * reciprocal_) >> 32);
  }

 private:
  std::array<std::uint32_t, 256> red_{}, green_{}, blue_{};
  std::uint64_t reciprocal_;
};

ResultCode GrayPalette(PDFImage& image, const GrayMean& mean) {
  auto* entries = static_cast<BYTE*>(GlobalLock(image.palette));
  for (int k = 0; k < image.paletteSize; ++k) {
    BYTE* entry = entries + 3 * k;
    entry[0] = entry[1] = entry[2] = mean(entry[0], entry[1], entry[2]);
  }
  GlobalUnlock(image.palette);
  return FinishPaletteOnly(image);
}

}  // namespace

ResultCode GrayFilterPDF(PDFImage& image, int red, int green, int blue) {
  if (const ResultCode r = AcceptImage(FilterKind::kGray, image)) return r;
  for (int weight : {red, green, blue})
    if (weight < 0 || weight > kMaxWeight) return filter_result::kNothingToDo;
  if (image.type == kImagePalette) return GrayPalette(image, GrayMean(red, green, blue, 8));

  const int bits = ComponentBits(image);
  const GrayMean mean(red, green, blue, bits);
  WorkLines work;
  if (const ResultCode r = work.Allocate(3, image.width)) return r;
  const LineCodec in(3, bits, image.width);
  const LineCodec out(1, 8, image.width);
  return RunLineFilter(image, {kImageGray, 8}, [&](FilterInput& input, int y, BYTE* target) {
    const BYTE* source = input.Line(y);
    if (!source) return false;
    for (int g = 0; g < 3; ++g) in.Unpack(source, g, work[g]);
    BYTE* gray = work[0];
    const BYTE* greenLine = work[1];
    const BYTE* redLine = work[2];
    for (int x = 0; x < work.LineBytes(); ++x) gray[x] = mean(redLine[x], greenLine[x], gray[x]);
    out.Pack(target, 0, gray);
    return true;
  });
}
