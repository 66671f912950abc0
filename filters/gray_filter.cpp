#include "filters/gray_filter.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "filters/filter_frame.h"
#include "image/byte_lanes.h"
#include "platform/kernel/global_memory.h"

namespace {

constexpr int kMaxWeight = 100;

using byte_lanes::Floats;

// The weighted mean of three components of 8 bits, rounded down. The weighted sum is an integer
// below 2^24 and exact in a float. Multiplied by the reciprocal of the total weight made larger by
// 2^-20, its integer part is the quotient: an exact multiple of the total comes out just above its
// quotient, any other sum more than 1/300 - 256 x 2^-20 below the next integer, far more than the
// float's rounding. With no weight at all the reciprocal is 0 and the mean is black.
class GrayMean {
 public:
  GrayMean(int red, int green, int blue)
      : red_(static_cast<float>(red)),
        green_(static_cast<float>(green)),
        blue_(static_cast<float>(blue)),
        reciprocal_(red + green + blue == 0 ? 0.0f
                                            : static_cast<float>((1.0 + 0x1p-20) / (red + green + blue))) {}

  BYTE operator()(BYTE red, BYTE green, BYTE blue) const {
    const float sum = red_ * red + green_ * green + blue_ * blue;
    return static_cast<BYTE>(static_cast<int>(sum * reciprocal_));
  }

  // The means of count pixels (a multiple of 16) into the blue line.
  void Line(const BYTE* red, const BYTE* green, BYTE* blueToGray, int count) const {
#if defined(__SSE2__)
    // The weighted sum in integers, two products a step (x86-64 multiplies pairs of 16-bit values
    // and adds each pair), and only the division in floats: the same sum, the same quotient.
    const int redWeight = static_cast<int>(red_), greenWeight = static_cast<int>(green_);
    const __m128i redGreenWeights = _mm_set1_epi32(greenWeight << 16 | redWeight);
    const __m128i blueWeight = _mm_set1_epi32(static_cast<int>(blue_));
    const __m128 reciprocal = _mm_set1_ps(reciprocal_);
    const __m128i zero = _mm_setzero_si128();
    const auto quotients = [&](__m128i redGreen, __m128i blue) {
      const __m128i sum =
          _mm_add_epi32(_mm_madd_epi16(redGreen, redGreenWeights), _mm_madd_epi16(blue, blueWeight));
      return _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(sum), reciprocal));
    };
    const auto eight = [&](__m128i r, __m128i g, __m128i b) {
      return _mm_packs_epi32(quotients(_mm_unpacklo_epi16(r, g), _mm_unpacklo_epi16(b, zero)),
                             quotients(_mm_unpackhi_epi16(r, g), _mm_unpackhi_epi16(b, zero)));
    };
    for (int x = 0; x < count; x += 16) {
      const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(red + x));
      const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(green + x));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blueToGray + x));
      const __m128i low =
          eight(_mm_unpacklo_epi8(r, zero), _mm_unpacklo_epi8(g, zero), _mm_unpacklo_epi8(b, zero));
      const __m128i high =
          eight(_mm_unpackhi_epi8(r, zero), _mm_unpackhi_epi8(g, zero), _mm_unpackhi_epi8(b, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(blueToGray + x), _mm_packus_epi16(low, high));
    }
#else
    const auto redWeight = byte_lanes::Splat<Floats>(red_);
    const auto greenWeight = byte_lanes::Splat<Floats>(green_);
    const auto blueWeight = byte_lanes::Splat<Floats>(blue_);
    const auto reciprocal = byte_lanes::Splat<Floats>(reciprocal_);
    const auto mean = [&](byte_lanes::Ints r, byte_lanes::Ints g, byte_lanes::Ints b) {
      const Floats sum = redWeight * __builtin_convertvector(r, Floats) +
                         greenWeight * __builtin_convertvector(g, Floats) +
                         blueWeight * __builtin_convertvector(b, Floats);
      return __builtin_convertvector(sum * reciprocal, byte_lanes::Ints);
    };
    for (int x = 0; x < count; x += byte_lanes::kLanes) {
      byte_lanes::Ints quarter[4];
      const byte_lanes::Shorts halves[3][2] = {
          {byte_lanes::WidenLow(byte_lanes::Load(red + x)), byte_lanes::WidenHigh(byte_lanes::Load(red + x))},
          {byte_lanes::WidenLow(byte_lanes::Load(green + x)),
           byte_lanes::WidenHigh(byte_lanes::Load(green + x))},
          {byte_lanes::WidenLow(byte_lanes::Load(blueToGray + x)),
           byte_lanes::WidenHigh(byte_lanes::Load(blueToGray + x))}};
      for (int h = 0; h < 2; ++h) {
        quarter[2 * h] = mean(byte_lanes::WidenLow(halves[0][h]), byte_lanes::WidenLow(halves[1][h]),
                              byte_lanes::WidenLow(halves[2][h]));
        quarter[2 * h + 1] = mean(byte_lanes::WidenHigh(halves[0][h]), byte_lanes::WidenHigh(halves[1][h]),
                                  byte_lanes::WidenHigh(halves[2][h]));
      }
      byte_lanes::Store(blueToGray + x, byte_lanes::Narrow(quarter[0], quarter[1], quarter[2], quarter[3]));
    }
#endif
  }

 private:
  float red_, green_, blue_;
  float reciprocal_;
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
  const GrayMean mean(red, green, blue);
  if (image.type == kImagePalette) return GrayPalette(image, mean);

  // Components of fewer bits are expanded to 8 by bit replication before the mean is taken.
  const int bits = ComponentBits(image);
  std::array<BYTE, 256> expanded{};
  for (int v = 0; v < (1 << bits); ++v)
    expanded[static_cast<std::size_t>(v)] = static_cast<BYTE>(ExpandBits(v, bits));
  WorkLines work;
  const int lineBytes = (image.width + byte_lanes::kLanes - 1) / byte_lanes::kLanes * byte_lanes::kLanes;
  if (const ResultCode r = work.Allocate(3, lineBytes)) return r;
  const LineCodec in(3, bits, image.width);
  const LineCodec out(1, 8, image.width);
  return RunLineFilter(image, {kImageGray, 8}, [&](FilterInput& input, int y, BYTE* target) {
    const BYTE* source = input.Line(y);
    if (!source) return false;
    for (int g = 0; g < 3; ++g) {
      in.Unpack(source, g, work[g]);
      if (bits < 8)
        for (int x = 0; x < lineBytes; ++x) work[g][x] = expanded[work[g][x]];
    }
    mean.Line(work[2], work[1], work[0], lineBytes);
    out.Pack(target, 0, work[0]);
    return true;
  });
}
