#include "cli/cli_settings.h"

#include <fstream>
#include <sstream>

#include "app/settings_owners.h"
#include "app/shell_settings.h"
#include "base/settings_location.h"
#include "cli/cli_texts.h"
#include "platform/kernel/files.h"
#include "platform/kernel/temp_files.h"
#include "resources/program_text.h"
#include "resources/shell_ids.h"

bool PrepareSettings(const CliArguments& args) {
  SettingsLocation& settings = ProgramSettings();
  settings.section = ProgramText(kSettingsSectionText, 40);

  std::string contents = "[" + settings.section + "]\r\n";
  for (const std::string& line : args.settingLines) contents += line + "\r\n";
  if (args.settingsFile) {
    std::ifstream in(ResolvePath(*args.settingsFile), std::ios::binary);
    if (!in) {
      PrintError(ToolTextOf(kUnreadableSettingsText, *args.settingsFile));
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    contents += "\r\n" + text.str();
  }
  if (GetTempFileName(0, "RB", 0, settings.file) == 0) return false;
  std::ofstream(settings.file, std::ios::binary | std::ios::trunc) << contents;

  ReadShellSettings();
  return StartSubsystems();
}

void DiscardSettings() { RemoveFile(ProgramSettings().file); }
