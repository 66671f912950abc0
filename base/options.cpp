#include "base/options.h"

#include "base/settings_location.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/settings_writer.h"

namespace {

struct Key {
  const char* name;
  int Options::*field;
  int def;
};

constexpr Key kKeys[] = {
    {"ScanQuickColor", &Options::ScanQuickColor, 2},
    {"DisplayTechnique", &Options::DisplayTechnique, 2},
    {"KeepDIB", &Options::KeepDIB, 1},
    {"CloseMenuAfterFullScan", &Options::CloseMenuAfterFullScan, 1},
    {"CloseViewAfterFullScan", &Options::CloseViewAfterFullScan, 1},
    {"InitScannerBeforeQuickScan", &Options::InitScannerBeforeQuickScan, 1},
    {"InitScannerBeforeFullScan", &Options::InitScannerBeforeFullScan, 1},
    {"MultitaskScan", &Options::MultitaskScan, 1},
    {"MultitaskFileIO", &Options::MultitaskFileIO, 1},
    {"MultitaskFilter", &Options::MultitaskFilter, 1},
    {"MultitaskPrint", &Options::MultitaskPrint, 1},
};

}  // namespace

Options& ProgramOptions() {
  static Options options;
  return options;
}

BOOL ReadOptions() {
  const SettingsLocation& settings = ProgramSettings();
  for (const Key& key : kKeys)
    ProgramOptions().*key.field = GetPrivateProfileInt(settings.section, key.name, key.def, settings.file);
  return TRUE;
}

void WriteOptions() {
  const SettingsLocation& settings = ProgramSettings();
  for (const Key& key : kKeys) PutProfileInt(settings.section, key.name, ProgramOptions().*key.field);
}
