// The codes the scanner receives for the settings, and how the settings are fitted to what an
// identified scanner allows.
#include "scan/scanner_limits.h"

#include <gtest/gtest.h>

#include "scan/scan_codes.h"
#include "scan/scan_settings.h"
#include "scanner/scanner_state.h"

namespace {

TEST(ScanCodes, EachValueHasItsCode) {
  EXPECT_EQ(ColourCode(0, 0), 0);
  EXPECT_EQ(ColourCode(1, 0), 1);
  // The second argument, the sequence, tells page by page (1) from line by line (2) when all three
  // colours are scanned.
  EXPECT_EQ(ColourCode(1, 1), 2);
  EXPECT_EQ(ColourCode(2, 1), 0x10);
  EXPECT_EQ(ColourCode(3, 0), 0x20);
  EXPECT_EQ(ColourCode(4, 0), 0x30);
  const std::uint8_t halftoning[] = {1, 0, 0x10, 0x20};
  for (int v = 0; v < 4; ++v) EXPECT_EQ(HalftoningCode(v), halftoning[v]);
  const std::uint8_t gamma[] = {1, 2, 0, 0x10, 0x20};
  for (int v = 0; v < 5; ++v) EXPECT_EQ(GammaCode(v), gamma[v]);
  const std::uint8_t correction[] = {0x80, 0x10, 0x20, 0x40};
  for (int v = 0; v < 4; ++v) EXPECT_EQ(ColourCorrectionCode(v), correction[v]);
  // Brightness travels as a signed byte: -3 is 256 - 3 = 0xFD.
  EXPECT_EQ(static_cast<std::uint8_t>(BrightnessCode(-3)), 0xFD);
  // Values from an edited file outside the tables.
  EXPECT_EQ(ColourCode(9, 0), 0);
  // A value outside the table gets the code of value 0, here 1 for both halftoning and gamma, so a
  // damaged settings file cannot cause a read beyond the table.
  EXPECT_EQ(HalftoningCode(-1), 1);
  EXPECT_EQ(GammaCode(5), 1);
}

// The scanner text only labels failures; what AdaptToScanner sees is classB and level.
struct AdaptCase {
  const char* scanner;
  std::uint8_t classB, level;
  ScanSettings before;
  ScanSettings after;
};

// Sets the seven fields that the test compares. The resolutions, zooms and areas keep their
// defaults and are not checked.
ScanSettings With(int colour, int dataFormat, int sequence, int halftoning, int brightness, int gamma,
                  int correction) {
  ScanSettings s;
  s.colour = colour;
  s.dataFormat = dataFormat;
  s.sequence = sequence;
  s.halftoning = halftoning;
  s.brightness = brightness;
  s.gammaCorrection = gamma;
  s.colourCorrection = correction;
  return s;
}

TEST(ScannerLimits, AdaptToScannerKeepsEachSettingWithinTheScanner) {
  // Halftoning depends on the depth as well as on the scanner. On B3 with two bits, value 3 falls
  // back to 1; with four bits, even 1 falls to 0. A setting that the scanner lacks goes to a plain
  // value: A2 turns colour 4 into 0 but keeps its 8 bits, brightness and gamma.
  const AdaptCase cases[] = {
      {"A1", 0, 1, With(1, 8, 0, 2, 2, 3, 0), With(0, 1, 0, 0, 0, 0, 0)},
      {"A2", 0, 2, With(4, 8, 1, 3, -3, 4, 3), With(0, 8, 0, 0, -3, 4, 0)},
      {"B1", 1, 1, With(2, 1, 0, 3, -1, 4, 2), With(1, 1, 0, 1, 0, 0, 0)},
      // Line by line only from B3 on.
      {"B2", 1, 2, With(1, 1, 1, 3, 1, 2, 2), With(1, 1, 0, 3, 1, 2, 0)},
      {"B3 two bits", 1, 3, With(1, 2, 0, 3, 0, 0, 3), With(1, 2, 0, 1, 0, 0, 3)},
      {"B3 four bits", 1, 3, With(1, 4, 0, 1, 0, 0, 3), With(1, 4, 0, 0, 0, 0, 3)},
      {"B3 line by line", 1, 3, With(1, 1, 1, 3, 0, 0, 0), With(1, 1, 1, 1, 0, 0, 0)},
      {"A3 as A2", 0, 3, With(1, 8, 0, 3, 3, 4, 1), With(0, 8, 0, 0, 3, 4, 0)},
  };
  for (const AdaptCase& c : cases) {
    // Cleared on each round so that no class or level carries over from the case before.
    ProgramIdentity() = {};
    ProgramIdentity().classB = c.classB;
    ProgramIdentity().level = c.level;
    ProgramScanSettings() = c.before;
    AdaptToScanner();
    const ScanSettings& s = ProgramScanSettings();
    EXPECT_EQ(s.colour, c.after.colour) << c.scanner;
    EXPECT_EQ(s.dataFormat, c.after.dataFormat) << c.scanner;
    EXPECT_EQ(s.sequence, c.after.sequence) << c.scanner;
    EXPECT_EQ(s.halftoning, c.after.halftoning) << c.scanner;
    EXPECT_EQ(s.brightness, c.after.brightness) << c.scanner;
    EXPECT_EQ(s.gammaCorrection, c.after.gammaCorrection) << c.scanner;
    EXPECT_EQ(s.colourCorrection, c.after.colourCorrection) << c.scanner;
  }
}

}  // namespace
