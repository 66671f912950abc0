#include "scanner/connection_settings.h"

#include "base/settings_location.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/settings_writer.h"

namespace {

struct Key {
  const char* name;
  int ConnectionSettings::*field;
  int def;
};

constexpr Key kKeys[] = {
    {"ScanDevice", &ConnectionSettings::ScanDevice, 6},
    {"ScanDeviceType", &ConnectionSettings::ScanDeviceType, 1},
    {"ScanBaudRate", &ConnectionSettings::ScanBaudRate, 9600},
    {"ScanParity", &ConnectionSettings::ScanParity, 1},
    {"ScanStopBits", &ConnectionSettings::ScanStopBits, 1},
};

}  // namespace

ConnectionSettings& ProgramConnectionSettings() {
  static ConnectionSettings settings;
  return settings;
}

void ReadConnectionSettings() {
  const SettingsLocation& settings = ProgramSettings();
  for (const Key& key : kKeys)
    ProgramConnectionSettings().*key.field =
        GetPrivateProfileInt(settings.section, key.name, key.def, settings.file);
}

void WriteConnectionSettings() {
  const SettingsLocation& settings = ProgramSettings();
  for (const Key& key : kKeys)
    PutProfileInt(settings.section, key.name, ProgramConnectionSettings().*key.field);
}
