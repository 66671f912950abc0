#include "print/print_settings.h"

#include "base/settings_location.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/settings_writer.h"

namespace {

constexpr const char* kLengthFormat = "%4.4f";

// The keys in the order they are read and written: an integer or a length each.
struct Key {
  const char* name;
  int PrintSettings::*integer;
  float PrintSettings::*length;
};

constexpr Key kKeys[] = {
    {"PrintHorizontal", &PrintSettings::PrintHorizontal, nullptr},
    {"PrintLeft", nullptr, &PrintSettings::PrintLeft},
    {"PrintRight", nullptr, &PrintSettings::PrintRight},
    {"PrintVertical", &PrintSettings::PrintVertical, nullptr},
    {"PrintTop", nullptr, &PrintSettings::PrintTop},
    {"PrintBottom", nullptr, &PrintSettings::PrintBottom},
    {"PrintSize", &PrintSettings::PrintSize, nullptr},
    {"PrintScale", nullptr, &PrintSettings::PrintScale},
};

}  // namespace

PrintSettings& ProgramPrintSettings() {
  static PrintSettings settings;
  return settings;
}

BOOL ReadPrintSettings() {
  const SettingsLocation& settings = ProgramSettings();
  PrintSettings& print = ProgramPrintSettings();
  const PrintSettings defaults;
  for (const Key& key : kKeys) {
    if (key.integer)
      print.*key.integer =
          GetPrivateProfileInt(settings.section, key.name, defaults.*key.integer, settings.file);
    else
      print.*key.length = static_cast<float>(
          ReadProfileFloat(settings.section, key.name, defaults.*key.length, settings.file));
  }
  return TRUE;
}

void WritePrintSettings() {
  const SettingsLocation& settings = ProgramSettings();
  const PrintSettings& print = ProgramPrintSettings();
  for (const Key& key : kKeys) {
    if (key.integer)
      PutProfileInt(settings.section, key.name, print.*key.integer);
    else
      PutProfileFloat(settings.section, key.name, print.*key.length, kLengthFormat);
  }
}
