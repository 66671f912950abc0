/*
 * Drives the settings owners through one table, forwards at start-up and backwards at exit.
 * SaveSettings brackets the writes between opening and closing the settings writer, so an owner's
 * exit step may rely on it being open.
 */
#include "app/settings_owners.h"

#include <iterator>

#include "app/shell_settings.h"
#include "base/options.h"
#include "base/settings_location.h"
#include "filters/filter_settings.h"
#include "formats/convert_settings.h"
#include "image/pdf_image.h"
#include "platform/kernel/settings_writer.h"
#include "platform/user/window.h"
#include "print/print_settings.h"
#include "scan/scan_parameters.h"
#include "shell/shell_state.h"

namespace {

constexpr SettingsOwner kOwners[] = {
    {"print", ReadPrintSettings, WritePrintSettings},
    {"options", ReadOptions, WriteOptions},
    {"scan", ReadScanParameters, WriteScanParameters},
    {"convert", ReadConvertSettings, WriteConvertSettings},
    {"filters", ReadFilterSettings, WriteFilterSettings},
};

}  // namespace

BOOL StartSubsystems() {
  // The first failure stops the loop: later owners stay unread and InitPDF does not run.
  for (const SettingsOwner& owner : kOwners)
    if (!owner.startup()) return FALSE;
  InitPDF();
  return TRUE;
}

void SaveSettings() {
  // The folder has to exist before a file in it can be written.
  MakeSettingsFolder(ProgramSettings().file);
  OpenSettingsWriter(ProgramSettings().file);
  for (auto owner = std::rbegin(kOwners); owner != std::rend(kOwners); ++owner) owner->exit();
  // The main window's place is where it is now.
  if (IsWindow(Shell().mainWindow)) GetWindowRect(Shell().mainWindow, &ProgramShellSettings().MainWindow);
  // Comes after the rectangle is refreshed, since it writes that field; with the window gone, the
  // rectangle already in the record is written.
  WriteShellSettings();
  CloseSettingsWriter();
}
