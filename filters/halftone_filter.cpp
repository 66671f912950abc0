#include "filters/halftone_filter.h"

#include <cstdint>

#include "filters/filter_frame.h"
#include "image/small_routines.h"

namespace {

using RankMatrix = std::array<std::array<int, 4>, 4>;

constexpr RankMatrix kRanks[4] = {
    {{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}},  // Bayer
    {{{11, 4, 6, 9}, {12, 0, 2, 14}, {7, 8, 10, 5}, {3, 15, 13, 1}}},  // Net Screen
    {{{6, 7, 8, 9}, {5, 0, 1, 10}, {4, 3, 2, 11}, {15, 14, 13, 12}}},  // Black Spiral
    {{{9, 8, 7, 6}, {10, 15, 14, 5}, {11, 12, 13, 4}, {0, 1, 2, 3}}},  // White Spiral
};

// The pixel's column picks the row of the table and the line its column.
ResultCode OrderedDither(PDFImage& image, const ThresholdTable& thresholds, const LineCodec& in,
                         const LineCodec& out, WorkLines& work) {
  const int width = image.width;
  return RunLineFilter(image, {kImageGray, 1}, [&](FilterInput& input, int y, BYTE* target) {
    const BYTE* source = input.Line(y);
    if (!source) return false;
    BYTE* values = work[0];
    BYTE* bits = work[1];
    in.Unpack(source, 0, values);
    const int column = y % 4;
    const int row[4] = {
        thresholds[0][static_cast<std::size_t>(column)], thresholds[1][static_cast<std::size_t>(column)],
        thresholds[2][static_cast<std::size_t>(column)], thresholds[3][static_cast<std::size_t>(column)]};
    for (int x = 0; x < width; ++x) bits[x] = row[x % 4] < values[x] ? 1 : 0;
    out.Pack(target, 0, bits);
    return true;
  });
}

// The error lines hold the low 8 bits of each error as a signed byte; every error the sums can
// reach lies in -128..127, so nothing is lost.
class ErrorDiffusion {
 public:
  ErrorDiffusion(bool wide, int bits) : wide_(wide), max_((1 << bits) - 1), half_((max_ + 1) / 2) {}

  // current holds the line's values and receives its errors; above and twoAbove hold the errors of
  // the previous lines (zero above the first line).
  void Line(BYTE* current, const std::int8_t* above, const std::int8_t* twoAbove, BYTE* out,
            int width) const {
    auto* errors = reinterpret_cast<std::int8_t*>(current);
    // The errors of the two pixels to the left stay in registers: the sum of each pixel waits on
    // the one before, and a reload through memory would lengthen that chain.
    LONG left = 0, twoLeft = 0;
    for (int x = 0; x < width; ++x) {
      LONG e = 8 * LONG{current[x]};
      const LONG aboveLeft = x > 0 ? above[x - 1] : 0;
      if (wide_) {
        const LONG aboveRight = x < width - 1 ? above[x + 1] : 0;
        e += 2 * above[x] + twoAbove[x] + 2 * left + aboveLeft + twoLeft + aboveRight;
      } else {
        e += 3 * above[x] + 2 * aboveLeft + 3 * left;
      }
      e /= 8;
      const bool light = e >= half_;
      out[x] = light ? 1 : 0;
      const auto error = static_cast<std::int8_t>(static_cast<BYTE>(light ? e - max_ : e));
      errors[x] = error;
      twoLeft = left;
      left = error;
    }
  }

 private:
  bool wide_;
  LONG max_;
  LONG half_;
};

ResultCode DiffuseErrors(PDFImage& image, bool wide, int bits, const LineCodec& in, const LineCodec& out,
                         WorkLines& work) {
  const int width = image.width;
  const ErrorDiffusion diffusion(wide, bits);
  // Lines 0..2 of the work rotate as current, previous and the one before; line 3 is the output.
  int current = 0;
  return RunLineFilter(image, {kImageGray, 1}, [&](FilterInput& input, int y, BYTE* target) {
    const BYTE* source = input.Line(y);
    if (!source) return false;
    const auto errorLine = [&work](int k) { return reinterpret_cast<const std::int8_t*>(work[k % 3]); };
    if (y > 0) current = (current + 1) % 3;
    in.Unpack(source, 0, work[current]);
    diffusion.Line(work[current], errorLine(current + 2), errorLine(current + 1), work[3], width);
    out.Pack(target, 0, work[3]);
    return true;
  });
}

}  // namespace

ThresholdTable MakeThresholdTable(int algorithm, int bits) {
  const float top = static_cast<float>((1 << bits) - 2);
  ThresholdTable table{};
  for (std::size_t r = 0; r < 4; ++r)
    for (std::size_t c = 0; c < 4; ++c) {
      const float rank = static_cast<float>(kRanks[algorithm][r][c]);
      table[r][c] = static_cast<int>(RoundHalfAway(top * (1.0f - rank / 15.0f)));
    }
  return table;
}

ResultCode DitherPDF(PDFImage& image, int algorithm) {
  if (const ResultCode r = AcceptImage(FilterKind::kHalftone, image)) return r;
  const int bits = PixelBits(image);
  if (bits == 1 || algorithm < kBayer || algorithm > kWideMinimumError) return filter_result::kNothingToDo;

  const bool ordered = algorithm <= kWhiteSpiral;
  WorkLines work;
  // Ordered: values and output. Diffusion: three value and error lines, and the output.
  if (const ResultCode r = work.Allocate(ordered ? 2 : 4, image.width)) return r;
  const LineCodec in(1, bits, image.width);
  const LineCodec out(1, 1, image.width);
  if (ordered) return OrderedDither(image, MakeThresholdTable(algorithm, bits), in, out, work);
  return DiffuseErrors(image, algorithm == kWideMinimumError, bits, in, out, work);
}
