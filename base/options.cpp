/*
 * Keeps the one options record of the program and ties its fields to their keys by a single table,
 * so reading and writing cannot drift apart. A new option needs its field in Options and a row
 * here.
 */
#include "base/options.h"

#include "base/settings_keys.h"

namespace {

constexpr SettingsKey<Options> kKeys[] = {
    KeyOf<&Options::ScanQuickColor>("ScanQuickColor"),
    KeyOf<&Options::DisplayTechnique>("DisplayTechnique"),
    KeyOf<&Options::KeepDIB>("KeepDIB"),
    KeyOf<&Options::CloseMenuAfterFullScan>("CloseMenuAfterFullScan"),
    KeyOf<&Options::CloseViewAfterFullScan>("CloseViewAfterFullScan"),
    KeyOf<&Options::InitScannerBeforeQuickScan>("InitScannerBeforeQuickScan"),
    KeyOf<&Options::InitScannerBeforeFullScan>("InitScannerBeforeFullScan"),
    KeyOf<&Options::MultitaskScan>("MultitaskScan"),
    KeyOf<&Options::MultitaskFileIO>("MultitaskFileIO"),
    KeyOf<&Options::MultitaskFilter>("MultitaskFilter"),
    KeyOf<&Options::MultitaskPrint>("MultitaskPrint"),
};

}  // namespace

Options& ProgramOptions() {
  static Options options;
  return options;
}

BOOL ReadOptions() {
  // The result can be ignored: it reports incomplete integer lists, and each key here is a single
  // int.
  ReadSettingsKeys(kKeys, ProgramOptions());
  return TRUE;
}

void WriteOptions() { WriteSettingsKeys(kKeys, ProgramOptions()); }
