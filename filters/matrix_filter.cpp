#include "filters/matrix_filter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "image/byte_lanes.h"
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
// Sums are made for a vector of 16 pixels at a time.
constexpr int kBlock = byte_lanes::kLanes;
// A line of the work holds a zero before pixel 0 and zeros after the last pixel, up to a whole
// block and the right neighbour of its last pixel.
constexpr int kLinePadding = kBlock + 2;

using byte_lanes::Shorts;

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
  // Indexed by the sum itself.
  const BYTE* Table() const { return values_.data() - low_; }

 private:
  int low_ = 0;
  int high_ = 0;
  std::vector<BYTE> values_;
};

// The output values of a line: the kernel's sum over each pixel through the table. The rows point
// at the zero before pixel 0. The coefficient limit keeps every sum of 8-bit values within 16 bits.
void KernelValues(const BYTE* above, const BYTE* current, const BYTE* below, const Shorts (&weight)[9],
                  const BYTE* table, BYTE* values, int width) {
  const BYTE* const rows[3] = {above, current, below};
  for (int x = 0; x < width; x += kBlock) {
    Shorts low{}, high{};
#pragma GCC unroll 9
    for (int k = 0; k < 9; ++k) {
      const byte_lanes::Bytes pixels = byte_lanes::Load(rows[k / 3] + x + k % 3);
      low += weight[k] * byte_lanes::WidenLow(pixels);
      high += weight[k] * byte_lanes::WidenHigh(pixels);
    }
    std::int16_t sums[kBlock];
    std::memcpy(sums, &low, sizeof low);
    std::memcpy(sums + kBlock / 2, &high, sizeof high);
#pragma GCC unroll 16
    for (int k = 0; k < kBlock; ++k) values[x + k] = table[sums[k]];
  }
}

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
  // Per colour group the lines above, current and below, and the output.
  if (const ResultCode r = work.Allocate(4 * groups, width + kLinePadding)) return r;
  const LineCodec codec(groups, bits, width);
  const SumToValue toValue(matrix, (1 << bits) - 1);
  Shorts weight[9];
  for (int k = 0; k < 9; ++k) weight[k] = byte_lanes::Splat<Shorts>(matrix.coefficients[k]);

  // rows[g][0..2]: the work lines of group g now above, current and below.
  std::vector<std::array<BYTE*, 3>> rows(static_cast<std::size_t>(groups));
  const auto unpack = [&](const BYTE* line, int g, BYTE* row) {
    // Lines outside the image, and the fill bits after the last pixel, count as 0.
    if (!line) {
      std::fill_n(row, work.LineBytes(), BYTE{0});
      return;
    }
    row[0] = 0;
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
      BYTE* values = work[4 * g + 3];
      KernelValues(row[0], row[1], row[2], weight, toValue.Table(), values, width);
      codec.Pack(target, g, values);
    }
    return true;
  });
}
