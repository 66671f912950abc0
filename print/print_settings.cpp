/*
 * Holds the program's single set of print settings and reads and writes it through one key table,
 * so both directions use the same names. Changes made through the shared reference stay in memory
 * until WritePrintSettings runs.
 */
#include "print/print_settings.h"

#include "base/settings_keys.h"

namespace {

constexpr SettingsKey<PrintSettings> kKeys[] = {
    KeyOf<&PrintSettings::PrintHorizontal>("PrintHorizontal"),
    KeyOf<&PrintSettings::PrintLeft>("PrintLeft"),
    KeyOf<&PrintSettings::PrintRight>("PrintRight"),
    KeyOf<&PrintSettings::PrintVertical>("PrintVertical"),
    KeyOf<&PrintSettings::PrintTop>("PrintTop"),
    KeyOf<&PrintSettings::PrintBottom>("PrintBottom"),
    KeyOf<&PrintSettings::PrintSize>("PrintSize"),
    KeyOf<&PrintSettings::PrintScale>("PrintScale"),
};

}  // namespace

// Built with the defaults of PrintSettings on the first call.
PrintSettings& ProgramPrintSettings() {
  static PrintSettings settings;
  return settings;
}

BOOL ReadPrintSettings() {
  ReadSettingsKeys(kKeys, ProgramPrintSettings());
  return TRUE;
}

void WritePrintSettings() { WriteSettingsKeys(kKeys, ProgramPrintSettings()); }
