#include "filters/filter_settings.h"

#include <limits>

#include "base/settings_location.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/settings_writer.h"
#include "platform/kernel/text.h"

namespace {

constexpr int kAnyLow = std::numeric_limits<SHORT>::min();
constexpr int kAnyHigh = std::numeric_limits<SHORT>::max();

#define QUILLON_FIELD(member) [](FilterSettings& s) -> int& { return s.member; }

constexpr FilterKey kKeys[] = {
    {"Dithering", QUILLON_FIELD(Dithering), 0, 0, 5},
    {"PaletteSub", QUILLON_FIELD(PaletteSub), 1, 1, 3},
    {"PalPalBits", QUILLON_FIELD(PalPalBits), 1, 0, 7},
    {"PalMemBits", QUILLON_FIELD(PalMemBits), 1, 0, 7},
    {"ColSepRed", QUILLON_FIELD(ColSepRed), 100, 0, 100},
    {"ColSepGreen", QUILLON_FIELD(ColSepGreen), 100, 0, 100},
    {"ColSepBlue", QUILLON_FIELD(ColSepBlue), 100, 0, 100},
    {"GrayRed", QUILLON_FIELD(GrayRed), 100, 0, 100},
    {"GrayGreen", QUILLON_FIELD(GrayGreen), 100, 0, 100},
    {"GrayBlue", QUILLON_FIELD(GrayBlue), 100, 0, 100},
    {"ColDepthColors", QUILLON_FIELD(ColDepthColors), 0, 0, 7},
    {"RGBGraytoRGB", QUILLON_FIELD(RGBGraytoRGB), 0, 0, 1},
    {"RGBGrayColors", QUILLON_FIELD(RGBGrayColors), 0, 0, 7},
    {"Matrix", nullptr, 0, -14, 14},
    {"MatBright", QUILLON_FIELD(matrix.boost), 0, 0, 100},
    {"MatDenominator", QUILLON_FIELD(matrix.denominator), 1, 1, 255},
    {"MatStdFilter", QUILLON_FIELD(MatStdFilter), -1, -1, 11},
    {"BrightBright", QUILLON_FIELD(BrightBright), 0, -100, 100},
    {"BrightContrast", QUILLON_FIELD(BrightContrast), 0, -100, 100},
    {"BrightLinear", QUILLON_FIELD(BrightLinear), 0, -100, 100},
    {"BrightTresholt", QUILLON_FIELD(BrightTresholt), 0, -100, 100},
    {"BrightFilter", QUILLON_FIELD(BrightFilter), 0, 0, 4},
    {"BrightFilterSteps", QUILLON_FIELD(BrightFilterSteps), 4, kAnyLow, kAnyHigh},
    {"BrightInvert", QUILLON_FIELD(BrightInvert), 0, 0, 1},
};

#undef QUILLON_FIELD

}  // namespace

FilterSettings& ProgramFilterSettings() {
  static FilterSettings settings;
  return settings;
}

std::span<const FilterKey> FilterKeys() { return kKeys; }

const FilterKey* FindFilterKey(std::string_view name) {
  for (const FilterKey& key : kKeys)
    if (lstrcmpi(key.name, name) == 0) return &key;
  return nullptr;
}

BOOL ReadFilterSettings() {
  const SettingsLocation& location = ProgramSettings();
  FilterSettings& settings = ProgramFilterSettings();
  bool matrixComplete = false;
  for (const FilterKey& key : kKeys) {
    if (key.value)
      key.value(settings) = GetPrivateProfileInt(location.section, key.name, key.def, location.file);
    else
      matrixComplete =
          ReadProfileInts(location.section, key.name, settings.matrix.coefficients, 9, location.file);
  }
  // A kernel that cannot be read whole is no kernel of the user's: start again from the identity.
  if (!matrixComplete) {
    settings.matrix = kIdentityMatrix;
    settings.MatStdFilter = 0;
  }
  return TRUE;
}

void WriteFilterSettings() {
  const SettingsLocation& location = ProgramSettings();
  FilterSettings& settings = ProgramFilterSettings();
  for (const FilterKey& key : kKeys) {
    if (key.value)
      PutProfileInt(location.section, key.name, key.value(settings));
    else
      PutProfileInts(location.section, key.name, settings.matrix.coefficients, 9);
  }
}
