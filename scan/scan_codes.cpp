/*
 * Translates setting values into the scanner's code bytes by using each value as an index into a
 * small table. The order of a table therefore has to match the numbering of its setting.
 */
#include "scan/scan_codes.h"

#include <span>

namespace {

constexpr std::uint8_t kColourCodes[] = {0, 1, 0x10, 0x20, 0x30};
constexpr std::uint8_t kLineByLineColour = 2;
constexpr int kColour = 1;
constexpr std::uint8_t kHalftoningCodes[] = {1, 0, 0x10, 0x20};
constexpr std::uint8_t kGammaCodes[] = {1, 2, 0, 0x10, 0x20};
constexpr std::uint8_t kColourCorrectionCodes[] = {0x80, 0x10, 0x20, 0x40};

// Gamma 3 gives 0x10, while -1 and 5 both give 1; the sign is tested before the cast to an
// unsigned index.
std::uint8_t CodeOf(std::span<const std::uint8_t> codes, int value) {
  return value >= 0 && static_cast<std::size_t>(value) < codes.size() ? codes[static_cast<std::size_t>(value)]
                                                                      : codes[0];
}

}  // namespace

std::uint8_t ColourCode(int colour, int sequence) {
  // The sequence matters for full colour only; gray and the single colours ignore it.
  if (colour == kColour && sequence == 1) return kLineByLineColour;
  return CodeOf(kColourCodes, colour);
}

std::uint8_t HalftoningCode(int halftoning) { return CodeOf(kHalftoningCodes, halftoning); }
std::uint8_t GammaCode(int gammaCorrection) { return CodeOf(kGammaCodes, gammaCorrection); }
std::uint8_t ColourCorrectionCode(int colourCorrection) {
  return CodeOf(kColourCorrectionCodes, colourCorrection);
}
// -3 is sent as the byte 0xFD.
std::int8_t BrightnessCode(int brightness) { return static_cast<std::int8_t>(brightness); }
