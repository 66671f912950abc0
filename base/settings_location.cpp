/*
 * Holds the one location object, built empty on first call.
 */
#include "base/settings_location.h"

SettingsLocation& ProgramSettings() {
  static SettingsLocation location;
  return location;
}
