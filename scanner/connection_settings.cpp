/*
 * Keeps the one set of connection settings, moves it to and from the settings file through a key
 * table, and translates its parity and stop-bit numbers for the serial line.
 */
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

SerialFormat SerialFormatOf(const ConnectionSettings& settings) {
  SerialFormat format;
  // Only 2 and 3 change the parity, so an odd value from an edited file, say 7, leaves the
  // default.
  if (settings.ScanParity == 2) format.parity = SerialParity::kEven;
  if (settings.ScanParity == 3) format.parity = SerialParity::kOdd;
  format.stopBits = settings.ScanStopBits == 2 ? 2 : 1;
  return format;
}

// No file is passed, unlike LoadScanSettings, so an SCN file cannot change the port.
void ReadConnectionSettings() { ReadSettingsKeys(kKeys, ProgramConnectionSettings()); }

void WriteConnectionSettings() { WriteSettingsKeys(kKeys, ProgramConnectionSettings()); }
