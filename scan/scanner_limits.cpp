#include "scan/scanner_limits.h"

#include <algorithm>

#include "scan/scan_settings.h"
#include "scanner/scanner_state.h"

namespace {

constexpr int kLevels = 3;
// Rows A1, A2, A3, then B1, B2, B3.
constexpr ScannerLimits kLimits[2][kLevels] = {
    {{1, 0, 0, 0, 0, 0, 0}, {8, 0, 3, -3, 3, 4, 0}, {8, 0, 3, -3, 3, 4, 0}},
    {{8, 1, 1, 0, 0, 0, 0}, {8, 4, 3, -3, 3, 4, 0}, {8, 4, 3, -3, 3, 4, 3}},
};

}  // namespace

ScannerLimits LimitsFor(const ScannerIdentity& identity) {
  const int level = std::clamp<int>(identity.level, 1, kLevels);
  return kLimits[identity.classB ? 1 : 0][level - 1];
}

void AdaptToScanner() {
  const ScannerIdentity& identity = ProgramIdentity();
  const ScannerLimits limits = LimitsFor(identity);
  ScanSettings& s = ProgramScanSettings();
  s.dataFormat = std::min(s.dataFormat, limits.highestDataFormat);
  s.colour = std::min(s.colour, limits.highestColour);
  if (!identity.classB || identity.level < 3) s.sequence = 0;
  // Halftoning types B and C work on 1-bit samples scanned page by page only, type A up to 2 bits.
  int h = std::min(s.halftoning, limits.highestHalftoning);
  if (h > 1 && (s.dataFormat > 1 || s.sequence == 1)) h = 1;
  s.halftoning = h > 0 && s.dataFormat > 2 ? 0 : h;
  s.brightness = std::min(std::max(s.brightness, limits.lowestBrightness), limits.highestBrightness);
  s.gammaCorrection = std::min(s.gammaCorrection, limits.highestGammaCorrection);
  s.colourCorrection = std::min(s.colourCorrection, limits.highestColourCorrection);
}
