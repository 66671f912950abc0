/*
 * Holds the program's one set of convert settings and its TIFF texts, and loads and stores the
 * settings through one key table. Until ReadConvertSettings has run, the settings have their
 * defaults and the TIFF texts are empty.
 */
#include "formats/convert_settings.h"

#include "base/settings_keys.h"

namespace {

// Reading and writing share this table, so a new setting needs an entry here to be kept.
constexpr SettingsKey<ConvertSettings> kKeys[] = {
    KeyOf<&ConvertSettings::ConvertFormat>("ConvertFormat"),
    KeyOf<&ConvertSettings::ConvertCompressed>("ConvertCompressed"),
    KeyOf<&ConvertSettings::ConvertExpanded>("ConvertExpanded"),
    KeyOf<&ConvertSettings::ConvertMotorola>("ConvertMotorola"),
    KeyOf<&ConvertSettings::ConvertMultiStrip>("ConvertMultiStrip"),
    KeyOf<&ConvertSettings::ConvertPaletteBGR>("ConvertPaletteBGR"),
};

// The module name the program is known by, whatever its file is called on this system.
constexpr const char* kModuleName = "QUILLONW";

TiffTexts g_tiffTexts;

}  // namespace

ConvertSettings& ProgramConvertSettings() {
  static ConvertSettings settings;
  return settings;
}

const TiffTexts& ProgramTiffTexts() { return g_tiffTexts; }

BOOL ReadConvertSettings() {
  ReadSettingsKeys(kKeys, ProgramConvertSettings());
  g_tiffTexts = TiffTexts{"unknown", "unknown", kModuleName, "IBM-AT"};
  return TRUE;
}

void WriteConvertSettings() { WriteSettingsKeys(kKeys, ProgramConvertSettings()); }
