/*
 * At start-up this clears the connection and quick-scan flags before filling the settings from the
 * program's settings file; at exit it stores them again and lets go of the image and the scanner.
 */
#include "scan/scan_parameters.h"

#include <string>

#include "base/settings_location.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/settings_writer.h"
#include "scan/quick_scan.h"
#include "scan/scan_settings.h"
#include "scanner/connection_settings.h"
#include "scanner/scan_connect.h"
#include "scanner/scanner_state.h"

namespace {

constexpr const char* kParametersKey = "ScanParameters";
constexpr const char* kDefaultParameters = "DEFAULT.SCN";
constexpr int kPathLength = 81;  // at most 80 characters

}  // namespace

BOOL ReadScanParameters() {
  ScanConnection& connection = Connection();
  connection.linkOpened = false;
  connection.scannerIdentified = false;
  QuickScanImage().imagePresent = false;
  const SettingsLocation& settings = ProgramSettings();
  // The values go in as the file has them: no range is checked here.
  LoadScanSettings(settings.file);
  GetPrivateProfileString(settings.section, kParametersKey, kDefaultParameters, ScanParametersPath(),
                          kPathLength, settings.file);
  ReadConnectionSettings();
  return TRUE;
}

void WriteScanParameters() {
  SaveScanSettings();
  PutProfileString(ProgramSettings().section, kParametersKey, ScanParametersPath());
  WriteConnectionSettings();
  if (QuickScanImage().imagePresent) ReleaseQuickScanImage();
  ScanConnection& connection = Connection();
  // Once the device is 0 and both flags are false, a second call finds nothing to close, so
  // ScanClose runs once for each connection.
  if (connection.scannerIdentified && connection.device != 0) {
    ScanClose();
    connection.device = 0;
    connection.scannerIdentified = false;
    connection.linkOpened = false;
  }
}
