#include "scanner/connection_settings.h"

#include "base/settings_keys.h"

namespace {

constexpr SettingsKey<ConnectionSettings> kKeys[] = {
    KeyOf<&ConnectionSettings::ScanDevice>("ScanDevice"),
    KeyOf<&ConnectionSettings::ScanDeviceType>("ScanDeviceType"),
    KeyOf<&ConnectionSettings::ScanBaudRate>("ScanBaudRate"),
    KeyOf<&ConnectionSettings::ScanParity>("ScanParity"),
    KeyOf<&ConnectionSettings::ScanStopBits>("ScanStopBits"),
};

}  // namespace

ConnectionSettings& ProgramConnectionSettings() {
  static ConnectionSettings settings;
  return settings;
}

void ReadConnectionSettings() { ReadSettingsKeys(kKeys, ProgramConnectionSettings()); }

void WriteConnectionSettings() { WriteSettingsKeys(kKeys, ProgramConnectionSettings()); }
