#include "scan/scan_settings.h"

#include "base/settings_location.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/settings_writer.h"

namespace {

// One key: an integer field with its default, or a length.
struct Key {
  const char* name;
  int ScanSettings::*integer;
  float ScanSettings::*length;
  int def;
};

constexpr Key kKeys[] = {
    {"ScanColor", &ScanSettings::colour, nullptr, 0},
    {"ScanResX", &ScanSettings::resolutionX, nullptr, 100},
    {"ScanResY", &ScanSettings::resolutionY, nullptr, 100},
    {"ScanZoomX", &ScanSettings::zoomX, nullptr, 100},
    {"ScanZoomY", &ScanSettings::zoomY, nullptr, 100},
    {"ScanQuickOfsX", nullptr, &ScanSettings::quickOffsetX, 0},
    {"ScanQuickOfsY", nullptr, &ScanSettings::quickOffsetY, 0},
    {"ScanQuickSizeX", nullptr, &ScanSettings::quickWidth, 0},
    {"ScanQuickSizeY", nullptr, &ScanSettings::quickHeight, 0},
    {"ScanFullOfsX", nullptr, &ScanSettings::fullOffsetX, 0},
    {"ScanFullOfsY", nullptr, &ScanSettings::fullOffsetY, 0},
    {"ScanFullSizeX", nullptr, &ScanSettings::fullWidth, 0},
    {"ScanFullSizeY", nullptr, &ScanSettings::fullHeight, 0},
    {"ScanDataFormat", &ScanSettings::dataFormat, nullptr, 1},
    {"ScanSequence", &ScanSettings::sequence, nullptr, 0},
    {"ScanHalfToning", &ScanSettings::halftoning, nullptr, 0},
    {"ScanBrightness", &ScanSettings::brightness, nullptr, 0},
    {"ScanGammaCorrection", &ScanSettings::gammaCorrection, nullptr, 0},
    {"ScanColorCorrection", &ScanSettings::colourCorrection, nullptr, 0},
};

constexpr const char* kLengthFormat = "%4.4f";

}  // namespace

ScanSettings& ProgramScanSettings() {
  static ScanSettings settings;
  return settings;
}

std::string& ScanParametersPath() {
  static std::string path = "DEFAULT.SCN";
  return path;
}

void LoadScanSettings(const std::string& file) {
  const std::string& section = ProgramSettings().section;
  ScanSettings& s = ProgramScanSettings();
  for (const Key& key : kKeys) {
    if (key.integer)
      s.*key.integer = GetPrivateProfileInt(section, key.name, key.def, file);
    else
      s.*key.length = static_cast<float>(ReadProfileFloat(section, key.name, 0.0, file));
  }
}

void SaveScanSettings() {
  const std::string& section = ProgramSettings().section;
  const ScanSettings& s = ProgramScanSettings();
  for (const Key& key : kKeys) {
    if (key.integer)
      PutProfileInt(section, key.name, s.*key.integer);
    else
      PutProfileFloat(section, key.name, s.*key.length, kLengthFormat);
  }
}
