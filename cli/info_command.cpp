#include <cstdio>
#include <string>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "formats/drive_routines.h"
#include "formats/file_facts.h"
#include "platform/kernel/module.h"
#include "platform/kernel/resources.h"

namespace {

constexpr UINT kUnknownText = 905;      // "unbekannt"
constexpr UINT kUnavailableText = 904;  // "nicht verfügbar"
constexpr UINT kInfoResolutionText = 30030;
constexpr UINT kInfoColours = 30031;
constexpr UINT kInfoBitmapSize = 30032;
constexpr UINT kInfoFileSize = 30033;
constexpr UINT kInfoFileSizeText = 30034;
constexpr UINT kInfoCoding = 30035;

std::string ProgramText(UINT number) {
  std::string text;
  LoadString(ProgramInstance(), number, text, 81);
  return text;
}

void PrintLine(const std::string& line) { std::printf("%s\n", line.c_str()); }

}  // namespace

// The facts the file information dialog shows, a line each; the file size is measured here, as
// the dialog measures it.
int RunInfo(const CliArguments& args) {
  if (args.files.size() != 1) {
    PrintError(ToolText(cli_text::kUsage));
    return kExitUsage;
  }
  const std::string& name = args.files[0];
  const auto facts = ReadFileInfo(nullptr, name);
  if (!facts) return kExitFailed;

  PrintLine(ToolTextOf(cli_text::kInfoFile, facts->name));
  PrintLine(ToolTextOf(cli_text::kInfoSize, facts->width, facts->height));
  if (facts->xRes != 0 && facts->yRes != 0)
    PrintLine(ToolTextOf(cli_text::kInfoResolution, facts->xRes, facts->yRes));
  else
    PrintLine(ToolTextOf(kInfoResolutionText, ProgramText(kUnknownText)));
  PrintLine(ToolTextOf(kInfoColours, facts->colours, facts->kindText));
  PrintLine(ToolTextOf(kInfoBitmapSize, facts->bitmapSize));
  if (!facts->coding.empty()) PrintLine(ToolTextOf(kInfoCoding, facts->coding));
  const LONG fileSize = GetFileSize(name);
  if (fileSize >= 0)
    PrintLine(ToolTextOf(kInfoFileSize, fileSize));
  else
    PrintLine(ToolTextOf(kInfoFileSizeText, ProgramText(kUnavailableText)));
  return kExitOk;
}
