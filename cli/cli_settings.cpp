/*
 * Gathers the command line's settings into one temporary file and removes it afterwards.
 * PrepareSettings joins the --set lines and the named file's text, and WritePrivateFile puts the
 * new path into ProgramSettings(), where DiscardSettings later finds it. The file is written
 * before the shell settings are read and the subsystems started.
 */
#include "cli/cli_settings.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/settings_owners.h"
#include "app/shell_settings.h"
#include "base/settings_location.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "platform/kernel/files.h"
#include "platform/kernel/temp_files.h"
#include "resources/program_text.h"
#include "resources/shell_ids.h"
#include "shell/result_messages.h"

int PrepareSettings(const CliArguments& args) {
  SettingsLocation& settings = ProgramSettings();
  settings.section = ProgramText(kSettingsSectionText, 40);

  std::string contents = "[" + settings.section + "]\r\n";
  // --set ScanDevice=2 becomes the line ScanDevice=2 under the section header, ahead of the named
  // file's text.
  for (const std::string& line : args.settingLines) contents += line + "\r\n";
  if (args.settingsFile) {
    const auto text = ReadNamedFile(*args.settingsFile);
    if (!text) {
      PrintError(ToolTextOf(kUnreadableSettingsText, *args.settingsFile));
      return kExitUsage;
    }
    contents += "\r\n" + *text;
  }
  if (!WritePrivateFile(contents, settings.file)) return kExitFailed;

  ReadShellSettings();
  return StartSubsystems() ? kExitOk : kExitUsage;
}

void DiscardSettings() {
  if (!ProgramSettings().file.empty()) RemoveFile(ProgramSettings().file);
}

std::optional<std::string> ReadNamedFile(const std::string& name) {
  const std::string path = ResolvePath(name);
  // A folder opens for reading but reads as nothing, which must not pass for an empty file.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit of text, not of in, so it yields an empty string instead of
  // nullopt.
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool WritePrivateFile(const std::string& contents, std::string& path) {
  if (GetTempFileName(0, "RB", 0, path) != 0) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    // Closing flushes the buffer, so a late write error still shows in the test of out.
    out.close();
    if (out) return true;
    RemoveFile(path);
    // Leaves no stale name for DiscardSettings to remove.
    path.clear();
  }
  ShowResult(result::kTemporaryFolderFailed, "", "");
  return false;
}
