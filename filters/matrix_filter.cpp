#include "filters/matrix_filter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "filters/filter_frame.h"

namespace {

constexpr MatrixRecord kPresets[kMatrixPresetCount] = {
    {{0, 0, 0, 0, 1, 0, 0, 0, 0}, 1, 0},      // Identität
    {{1, 1, 1, 1, 2, 1, 1, 1, 1}, 10, 0},     // Weichzeichnung normal
    {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 9, 0},      // Weichzeichnung stark
    {{1, 1, 1, 1, 0, 1, 1, 1, 1}, 8, 0},      // Weichzeichnung sehr stark
    {{0, 0, 0, -1, 1, 0, 0, 0, 0}, 1, 50},    // Relief horizontal
    {{0, -1, 0, 0, 1, 0, 0, 0, 0}, 1, 50},    // Relief vertikal
    {{-1, 0, 0, 0, 1, 0, 0, 0, 0}, 1, 50},    // Relief diagonal
    {{0, -1, 0, -1, 2, 0, 0, 0, 0}, 1, 50},   // Relief horizontal & vertikal
    {{0, 0, 0, -1, 2, 0, 0, 0, 0}, 1, 0},     // Kantenverschärfung normal
    {{0, 0, 0, -2, 3, 0, 0, 0, 0}, 1, 0},     // Kantenverschärfung stark
    {{0, -1, 0, -1, 4, -1, 0, -1, 0}, 1, 0},  // Outline horizontal
    {{-1, 0, -1, 0, 4, 0, -1, 0, -1}, 1, 0},  // Outline diagonal
};

constexpr int kMaxBoost = 100;
// Sums are made 16 pixels at a time, so the compiler turns each block into vector instructions.
constexpr int kBlock = 16;
// A line of the work holds a zero before pixel 0 and zeros after the last pixel, up to a whole
// block and the right neighbour of its last pixel.
constexpr int kLinePadding = kBlock + 2;

ResultCode CheckMatrix(MatrixRecord& matrix) {
  if (matrix.boost > kMaxBoost || matrix.denominator <= 0) return filter_result::kBadMatrix;
  for (int& coefficient : matrix.coefficients) {
    if (coefficient < -kMatrixEngineLimit || coefficient > kMatrixEngineLimit) {
      coefficient = 0;
      return filter_result::kBadMatrix;
    }
  }
  return result::kOk;
}

// The sum of the kernel over each pixel of a line. The rows point at the zero before pixel 0. The
// coefficient limit keeps every sum of 8-bit values within 16 bits.
void KernelSums(const BYTE* above, const BYTE* current, const BYTE* below, const std::int16_t m[9],
                std::int16_t* sums, int width) {
  for (int start = 0; start < width; start += kBlock) {
    for (int k = 0; k < kBlock; ++k) {
      const int x = start + k;
      sums[x] = static_cast<std::int16_t>(m[0] * above[x] + m[1] * above[x + 1] + m[2] * above[x + 2] +
                                          m[3] * current[x] + m[4] * current[x + 1] + m[5] * current[x + 2] +
                                          m[6] * below[x] + m[7] * below[x + 1] + m[8] * below[x + 2]);
    }
  }
}

// The output value of every sum the kernel can make of values 0..max: the sum rounded by half the
// denominator, divided (toward zero), raised by the boost and clamped. Sums are 16-bit, so the
// division is done once per possible sum rather than once per pixel.
class SumToValue {
 public:
  SumToValue(const MatrixRecord& matrix, int max) {
    for (int c : matrix.coefficients) (c < 0 ? low_ : high_) += c * max;
    const int boost = max * matrix.boost / 100;
    const LONG offset = matrix.denominator / 2;
    values_.resize(static_cast<std::size_t>(high_ - low_ + 1));
    for (int s = low_; s <= high_; ++s)
      values_[static_cast<std::size_t>(s - low_)] =
          static_cast<BYTE>(std::clamp<LONG>((s + offset) / matrix.denominator + boost, 0, max));
  }
  BYTE operator()(std::int16_t sum) const { return values_[static_cast<std::size_t>(sum - low_)]; }

 private:
  int low_ = 0;
  int high_ = 0;
  std::vector<BYTE> values_;
};

}  // namespace

std::span<const MatrixRecord, kMatrixPresetCount> MatrixPresets() { return kPresets; }

ResultCode MatrixFilterPDF(PDFImage& image, MatrixRecord& matrix) {
  if (const ResultCode r = CheckMatrix(matrix)) return r;
  if (const ResultCode r = AcceptImage(FilterKind::kMatrix, image)) return r;

  const int groups = ColourGroups(image);
  const int bits = ComponentBits(image);
  const int width = image.width;
  const int height = image.height;
  WorkLines work;
  // Per colour group the lines above, current and below, and the output; then the sums (16 bits).
  if (const ResultCode r = work.Allocate(4 * groups + 2, width + kLinePadding)) return r;
  const LineCodec codec(groups, bits, width);
  const SumToValue toValue(matrix, (1 << bits) - 1);
  std::int16_t m[9];
  for (int k = 0; k < 9; ++k) m[k] = static_cast<std::int16_t>(matrix.coefficients[k]);
  auto* sums = reinterpret_cast<std::int16_t*>(work[4 * groups]);

  // rows[g][0..2]: the work lines of group g now above, current and below.
  std::vector<std::array<BYTE*, 3>> rows(static_cast<std::size_t>(groups));
  const auto unpack = [&](const BYTE* line, int g, BYTE* row) {
    std::fill_n(row, work.LineBytes(), BYTE{0});
    // Lines outside the image, and the fill bits after the last pixel, count as 0.
    if (!line) return;
    codec.Unpack(line, g, row + 1);
    std::fill(row + 1 + width, row + work.LineBytes(), BYTE{0});
  };

  return RunLineFilter(image, {image.type, PixelBits(image)}, [&](FilterInput& input, int y, BYTE* target) {
    const int last = std::min(y + 1, height - 1);
    if (!input.Hold(y, last)) return false;
    const BYTE* next = y + 1 < height ? input.Line(y + 1) : nullptr;
    for (int g = 0; g < groups; ++g) {
      auto& row = rows[static_cast<std::size_t>(g)];
      if (y == 0) {
        row = {work[4 * g], work[4 * g + 1], work[4 * g + 2]};
        unpack(nullptr, g, row[0]);
        unpack(input.Line(0), g, row[1]);
      } else {
        std::rotate(row.begin(), row.begin() + 1, row.end());
      }
      unpack(next, g, row[2]);
      KernelSums(row[0], row[1], row[2], m, sums, width);
      BYTE* values = work[4 * g + 3];
      for (int x = 0; x < width; ++x) values[x] = toValue(sums[x]);
      codec.Pack(target, g, values);
    }
    return true;
  });
}
