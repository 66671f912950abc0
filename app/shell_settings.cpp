/*
 * Locates the settings file and moves the shell's own record between it and memory. The path from
 * SettingsFilePath has to be in ProgramSettings before ReadShellSettings fills the shared record.
 * At exit WriteShellSettings puts the same eight keys through the settings writer, which the
 * caller must have opened.
 */
#include "app/shell_settings.h"

#include <sys/stat.h>

#include "base/settings_location.h"
#include "formats/file_names.h"
#include "platform/kernel/module.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/program_folders.h"
#include "platform/kernel/settings_writer.h"

namespace {

constexpr int kDefaultFileLength = 80;

// The rectangle starts as zeros, which IsEmptyRect counts as absent.
RECT ReadRect(const SettingsLocation& settings, const char* key) {
  RECT rect{};
  ReadProfileRect(settings.section, key, rect, settings.file);
  return rect;
}

}  // namespace

bool IsEmptyRect(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

// The computed path is itself the default of the WIN.INI lookup, so it comes back unchanged when
// no "Options" key is set. For an installed copy only the part after the last slash is kept.
std::string SettingsFilePath(const std::string& section) {
  std::string path;
  GetModuleFileName(ProgramInstance(), path);
  // The prefix of an installed copy is not the user's to write into, and a file of one user
  // there would be every user's.
  if (!InstalledDataFolder().empty()) path = UserConfigFolder() + "/" + path.substr(path.rfind('/') + 1);
  ReplaceExtension(path, "INI");
  std::string configured;
  GetProfileString(section, "Options", path, configured, 4096);
  return configured;
}

void MakeSettingsFolder(const std::string& file) {
  const std::string folder = UserConfigFolder();
  // Matches only at position 0, so files elsewhere create nothing. The added slash keeps a sibling
  // out: with folder "/a/conf", the file "/a/conf2/x.INI" does not match. The search below starts
  // at 1 to skip the root slash, making "/a" first and then "/a/conf" by the last call.
  if (file.rfind(folder + "/", 0) != 0) return;
  // Each missing folder of the chain, as mkdir -p makes them; one that exists fails harmlessly.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1))
    ::mkdir(folder.substr(0, slash).c_str(), 0700);
  ::mkdir(folder.c_str(), 0700);
}

void ReadShellSettings() {
  const SettingsLocation& settings = ProgramSettings();
  ShellSettings& shell = ProgramShellSettings();
  // A fresh record supplies the defaults, so they are stated only in the initial values of
  // ShellSettings.
  const ShellSettings defaults;
  shell.ShowFullView =
      GetPrivateProfileInt(settings.section, "ShowFullView", defaults.ShowFullView, settings.file);
  shell.UpdateColors =
      GetPrivateProfileInt(settings.section, "UpdateColors", defaults.UpdateColors, settings.file);
  shell.UpdatePalette =
      GetPrivateProfileInt(settings.section, "UpdatePalette", defaults.UpdatePalette, settings.file);
  shell.SystemUnit = GetPrivateProfileInt(settings.section, "SystemUnit", defaults.SystemUnit, settings.file);
  // The size passed counts the terminating null, hence one more than the name's length.
  GetPrivateProfileString(settings.section, "DefaultFile", defaults.DefaultFile, shell.DefaultFile,
                          kDefaultFileLength + 1, settings.file);
  shell.MainWindow = ReadRect(settings, "MainWindow");
  shell.OverViewWindow = ReadRect(settings, "OverViewWindow");
  shell.QuickViewWindow = ReadRect(settings, "QuickViewWindow");
}

void WriteShellSettings() {
  const SettingsLocation& settings = ProgramSettings();
  const ShellSettings& shell = ProgramShellSettings();
  PutProfileRect(settings.section, "QuickViewWindow", shell.QuickViewWindow);
  PutProfileRect(settings.section, "OverViewWindow", shell.OverViewWindow);
  PutProfileRect(settings.section, "MainWindow", shell.MainWindow);
  PutProfileString(settings.section, "DefaultFile", shell.DefaultFile);
  PutProfileInt(settings.section, "SystemUnit", shell.SystemUnit);
  PutProfileInt(settings.section, "UpdatePalette", shell.UpdatePalette);
  PutProfileInt(settings.section, "UpdateColors", shell.UpdateColors);
  PutProfileInt(settings.section, "ShowFullView", shell.ShowFullView);
}
