#include "formats/convert_settings.h"

#include "base/settings_location.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/settings_writer.h"

namespace {

struct Key {
  const char* name;
  int ConvertSettings::*field;
  int def;
};

constexpr Key kKeys[] = {
    {"ConvertFormat", &ConvertSettings::ConvertFormat, kFormatPDF},
    {"ConvertCompressed", &ConvertSettings::ConvertCompressed, 1},
    {"ConvertExpanded", &ConvertSettings::ConvertExpanded, 0},
    {"ConvertMotorola", &ConvertSettings::ConvertMotorola, 0},
    {"ConvertMultiStrip", &ConvertSettings::ConvertMultiStrip, 1},
    {"ConvertPaletteBGR", &ConvertSettings::ConvertPaletteBGR, 0},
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

const char* FormatExtension(int format) {
  static constexpr const char* kExtensions[kFormatCount] = {"PDF", "BMP", "DIB", "PCX", "TIF", "TGA"};
  return format >= 0 && format < kFormatCount ? kExtensions[format] : kExtensions[kFormatPDF];
}

BOOL ReadConvertSettings() {
  const SettingsLocation& settings = ProgramSettings();
  for (const Key& key : kKeys)
    ProgramConvertSettings().*key.field =
        GetPrivateProfileInt(settings.section, key.name, key.def, settings.file);
  g_tiffTexts = TiffTexts{"unknown", "unknown", kModuleName, "IBM-AT"};
  return TRUE;
}

void WriteConvertSettings() {
  const SettingsLocation& settings = ProgramSettings();
  for (const Key& key : kKeys) PutProfileInt(settings.section, key.name, ProgramConvertSettings().*key.field);
}
