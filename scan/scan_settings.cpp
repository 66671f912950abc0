/*
 * Ties each scan setting to its key name in one table that both loading and saving use, so what is
 * saved can be read back. The settings and the SCN path are single objects handed out by
 * reference, so a change made by one caller is seen by the others.
 */
#include "scan/scan_settings.h"

#include "base/settings_keys.h"

namespace {

// A setting without a row here is neither read nor written. The order of the rows is the order of
// the keys in the file.
constexpr SettingsKey<ScanSettings> kKeys[] = {
    KeyOf<&ScanSettings::colour>("ScanColor"),
    KeyOf<&ScanSettings::resolutionX>("ScanResX"),
    KeyOf<&ScanSettings::resolutionY>("ScanResY"),
    KeyOf<&ScanSettings::zoomX>("ScanZoomX"),
    KeyOf<&ScanSettings::zoomY>("ScanZoomY"),
    KeyOf<&ScanSettings::quickOffsetX>("ScanQuickOfsX"),
    KeyOf<&ScanSettings::quickOffsetY>("ScanQuickOfsY"),
    KeyOf<&ScanSettings::quickWidth>("ScanQuickSizeX"),
    KeyOf<&ScanSettings::quickHeight>("ScanQuickSizeY"),
    KeyOf<&ScanSettings::fullOffsetX>("ScanFullOfsX"),
    KeyOf<&ScanSettings::fullOffsetY>("ScanFullOfsY"),
    KeyOf<&ScanSettings::fullWidth>("ScanFullSizeX"),
    KeyOf<&ScanSettings::fullHeight>("ScanFullSizeY"),
    KeyOf<&ScanSettings::dataFormat>("ScanDataFormat"),
    KeyOf<&ScanSettings::sequence>("ScanSequence"),
    KeyOf<&ScanSettings::halftoning>("ScanHalfToning"),
    KeyOf<&ScanSettings::brightness>("ScanBrightness"),
    KeyOf<&ScanSettings::gammaCorrection>("ScanGammaCorrection"),
    KeyOf<&ScanSettings::colourCorrection>("ScanColorCorrection"),
};

}  // namespace

ScanSettings& ProgramScanSettings() {
  static ScanSettings settings;
  return settings;
}

std::string& ScanParametersPath() {
  static std::string path = "DEFAULT.SCN";
  return path;
}

void LoadScanSettings(const std::string& file) { ReadSettingsKeys(kKeys, ProgramScanSettings(), file); }

void SaveScanSettings() { WriteSettingsKeys(kKeys, ProgramScanSettings()); }
