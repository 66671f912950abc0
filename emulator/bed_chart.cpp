/*
 * Computes the test chart's value at a bed pixel from its coordinates alone, so equal positions
 * give equal values.
 */
#include "emulator/bed_chart.h"

namespace {

constexpr std::uint32_t kGridSpacing = 256;
constexpr std::uint32_t kGridLineWidth = 4;
constexpr std::uint32_t kBarCell = 64;

}  // namespace

std::uint8_t GrayOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint8_t>((red + 2 * green + blue) / 4);
}

std::uint8_t BedChartValue(std::uint32_t xBed, std::uint32_t yBed, BedChannel channel) {
  if (xBed % kGridSpacing < kGridLineWidth || yBed % kGridSpacing < kGridLineWidth) return 0;
  const auto red = static_cast<std::uint8_t>(xBed % kGridSpacing);
  const auto green = static_cast<std::uint8_t>(yBed % kGridSpacing);
  const std::uint8_t blue = xBed % kBarCell < yBed % kBarCell ? 255 : 0;
  switch (channel) {
    case BedChannel::Red:
      return red;
    case BedChannel::Green:
      return green;
    case BedChannel::Blue:
      return blue;
    case BedChannel::Gray:
      break;
  }
  // At (10, 20) red is 10, green is 20 and blue is 255, since 10 < 20; gray is 305 / 4 = 76.
  return GrayOf(red, green, blue);
}
