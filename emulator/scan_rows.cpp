/*
 * Computes one row of scan data a pixel at a time. ScanRow maps each scan pixel to a bed pixel,
 * reads its value, passes it through AdjustSample and QuantiseSample and ORs the result into its
 * place in the packed row. The code here keeps no state between calls, so a row depends only on
 * the arguments.
 */
#include "emulator/scan_rows.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kBrightnessStep = 32;

// A 2 x 2 matrix fills just the top left corner; the other cells are never read because indices
// are taken modulo size.
struct DitherMatrix {
  std::uint32_t size;
  std::array<std::array<std::uint8_t, 4>, 4> values;
};

constexpr DitherMatrix kTypeA{2, {{{0, 2}, {3, 1}}}};
constexpr DitherMatrix kTypeB{4, {{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}}};
constexpr DitherMatrix kTypeC{4, {{{12, 5, 6, 13}, {4, 0, 1, 7}, {11, 3, 2, 8}, {15, 10, 9, 14}}}};

const DitherMatrix* MatrixOf(std::uint8_t halftoning) {
  switch (halftoning) {
    case norva::kHalftoneTypeA:
      return &kTypeA;
    case norva::kHalftoneTypeB:
      return &kTypeB;
    case norva::kHalftoneTypeC:
      return &kTypeC;
    default:
      return nullptr;
  }
}

// Needs v in 0 to 255, since a larger one would wrap the unsigned 255 - v. For v = 128 the four
// curves give 192, 64, 32 and 129 in the order of the cases.
std::uint32_t Gamma(std::uint32_t v, std::uint8_t code) {
  switch (code) {
    case norva::kGammaMonitorB:
      return 255 - (255 - v) * (255 - v) / 255;
    case norva::kGammaPrinterA:
      return v * v / 255;
    case norva::kGammaPrinterB:
      return v * v * v / 65025;
    case norva::kGammaPrinterC:
      return v < 128 ? v * v / 128 : 255 - (255 - v) * (255 - v) / 128;
    default:
      return v;
  }
}

// Bed pixel of a scan pixel: resolution x zoom / 100 is the effective resolution.
std::uint32_t BedCoordinate(std::uint32_t scanPixel, std::uint16_t dpi, std::uint16_t resolution,
                            std::uint8_t zoom) {
  // The products are formed in 64 bits so that they cannot wrap, and a zero divisor maps to pixel
  // 0 instead of dividing. Scan pixel 7 at resolution 150, zoom 100 on a 300 dpi bed is 7 x 300 x
  // 100 / 15000 = 14.
  const std::uint64_t divisor = std::uint64_t{resolution} * zoom;
  return divisor == 0 ? 0 : static_cast<std::uint32_t>(std::uint64_t{scanPixel} * dpi * 100 / divisor);
}

}  // namespace

std::uint8_t BedValue(const EmulatorOptions& options, std::uint32_t xBed, std::uint32_t yBed,
                      BedChannel channel) {
  return options.image ? options.image->Value(xBed, yBed, channel) : BedChartValue(xBed, yBed, channel);
}

std::uint8_t AdjustSample(std::uint8_t value, const DeviceSetup& setup) {
  // The sum is a signed int and is clamped before Gamma takes it as unsigned: 20 at brightness -1
  // is -12 and becomes 0.
  const int bright = std::clamp(value + kBrightnessStep * setup.brightness, 0, 255);
  return static_cast<std::uint8_t>(Gamma(static_cast<std::uint32_t>(bright), setup.gamma));
}

std::uint8_t QuantiseSample(std::uint8_t value, int bits, std::uint8_t halftoning, std::uint32_t i,
                            std::uint32_t j) {
  const DitherMatrix* matrix = MatrixOf(halftoning);
  if (!matrix) return static_cast<std::uint8_t>(value >> (8 - bits));
  const std::uint32_t levels = (1u << bits) - 1;
  const std::uint32_t cells = matrix->size * matrix->size;
  // The row of the matrix follows j and the column i. With 1 bit, type A and value 128, thresholds
  // 0 and 1 give 0 while 2 and 3 give 1 ((512 + 510) / 1020), so half the pixels are set.
  const std::uint32_t threshold = matrix->values[j % matrix->size][i % matrix->size];
  return static_cast<std::uint8_t>(
      std::min(levels, (value * levels * cells + 255 * threshold) / (255 * cells)));
}

std::vector<std::uint8_t> ScanRow(const EmulatorOptions& options, const DeviceSetup& setup,
                                  BedChannel channel, std::uint32_t j) {
  const int bits = setup.dataFormat;
  const int fieldBits = StorageBits(bits);
  std::vector<std::uint8_t> row(RowBytes(setup));
  const std::uint32_t yBed = BedCoordinate(setup.offsetY + j, options.bedDpi, setup.resolutionY, setup.zoomY);
  for (std::uint32_t i = 0; i < setup.width; ++i) {
    const std::uint32_t xBed =
        BedCoordinate(setup.offsetX + i, options.bedDpi, setup.resolutionX, setup.zoomX);
    const std::uint8_t adjusted = AdjustSample(BedValue(options, xBed, yBed, channel), setup);
    const std::uint32_t field = std::uint32_t{QuantiseSample(adjusted, bits, setup.halftoning, i, j)}
                                << (fieldBits - bits);
    // The row starts zeroed, so OR is enough. With 4-bit fields pixel 3 starts at bit 12, which is
    // byte 1 with shift 8 - 4 - 4 = 0, the low half. This relies on no field crossing a byte
    // boundary.
    const std::uint32_t bit = i * static_cast<std::uint32_t>(fieldBits);
    row[bit / 8] |=
        static_cast<std::uint8_t>(field << (8u - static_cast<std::uint32_t>(fieldBits) - bit % 8));
  }
  return row;
}
