/*
 * Keeps the one settings object of the program and the table that ties each stored key to its
 * field and range. Reading, writing and lookup by name all go through that table, so a field
 * without a row is neither loaded nor saved. The read comes before any use of stored values, the
 * write after the last edit.
 */
#include "filters/filter_settings.h"

#include <limits>

#include "base/settings_keys.h"
#include "platform/kernel/text.h"

namespace {

// Limits for a key with no narrower range of its own: -32768 to 32767.
constexpr int kAnyLow = std::numeric_limits<SHORT>::min();
constexpr int kAnyHigh = std::numeric_limits<SHORT>::max();

constexpr FilterKey kKeys[] = {
    {KeyOf<&FilterSettings::Dithering>("Dithering"), 0, 5},
    {KeyOf<&FilterSettings::PaletteSub>("PaletteSub"), 1, 3},
    {KeyOf<&FilterSettings::PalPalBits>("PalPalBits"), 0, 7},
    {KeyOf<&FilterSettings::PalMemBits>("PalMemBits"), 0, 7},
    {KeyOf<&FilterSettings::ColSepRed>("ColSepRed"), 0, 100},
    {KeyOf<&FilterSettings::ColSepGreen>("ColSepGreen"), 0, 100},
    {KeyOf<&FilterSettings::ColSepBlue>("ColSepBlue"), 0, 100},
    {KeyOf<&FilterSettings::GrayRed>("GrayRed"), 0, 100},
    {KeyOf<&FilterSettings::GrayGreen>("GrayGreen"), 0, 100},
    {KeyOf<&FilterSettings::GrayBlue>("GrayBlue"), 0, 100},
    {KeyOf<&FilterSettings::ColDepthColors>("ColDepthColors"), 0, 7},
    {KeyOf<&FilterSettings::RGBGraytoRGB>("RGBGraytoRGB"), 0, 1},
    {KeyOf<&FilterSettings::RGBGrayColors>("RGBGrayColors"), 0, 7},
    {KeyOf<&FilterSettings::matrix, &MatrixRecord::coefficients>("Matrix"), kMatrixCoefficientLow,
     kMatrixCoefficientHigh},
    {KeyOf<&FilterSettings::matrix, &MatrixRecord::boost>("MatBright"), 0, 100},
    {KeyOf<&FilterSettings::matrix, &MatrixRecord::denominator>("MatDenominator"), 1, 255},
    {KeyOf<&FilterSettings::MatStdFilter>("MatStdFilter"), -1, 11},
    {KeyOf<&FilterSettings::BrightBright>("BrightBright"), -100, 100},
    {KeyOf<&FilterSettings::BrightContrast>("BrightContrast"), -100, 100},
    {KeyOf<&FilterSettings::BrightLinear>("BrightLinear"), -100, 100},
    {KeyOf<&FilterSettings::BrightTresholt>("BrightTresholt"), -100, 100},
    {KeyOf<&FilterSettings::BrightFilter>("BrightFilter"), 0, 4},
    {KeyOf<&FilterSettings::BrightFilterSteps>("BrightFilterSteps"), kAnyLow, kAnyHigh},
    {KeyOf<&FilterSettings::BrightInvert>("BrightInvert"), 0, 1},
};

}  // namespace

FilterSettings& ProgramFilterSettings() {
  static FilterSettings settings;
  return settings;
}

// Returns a pointer into the constant table, valid for the whole run; "matbright" finds
// "MatBright".
const FilterKey* FindFilterKey(std::string_view name) {
  for (const FilterKey& key : kKeys)
    if (lstrcmpi(key.name, name) == 0) return &key;
  return nullptr;
}

BOOL ReadFilterSettings() {
  FilterSettings& settings = ProgramFilterSettings();
  // A kernel that cannot be read whole is no kernel of the user's: start again from the identity.
  if (!ReadSettingsKeys(kKeys, settings)) {
    // Replaces the whole record, since a stored denominator of 9 left beside the identity
    // coefficients would divide every value by 9. Settings outside the kernel keep what was read.
    settings.matrix = kIdentityMatrix;
    settings.MatStdFilter = 0;
  }
  // A kernel that had to be reset does not count as a failed start-up step.
  return TRUE;
}

void WriteFilterSettings() { WriteSettingsKeys(kKeys, ProgramFilterSettings()); }
