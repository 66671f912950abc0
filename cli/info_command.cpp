/*
 * Reads an image file's facts once and prints them to standard output in a fixed order. When that
 * read fails, no line is printed and the failure status is returned. A missing fact gets a
 * substitute text or no line, and the status stays success.
 */
#include <cstdio>
#include <string>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "formats/drive_routines.h"
#include "formats/file_facts.h"
#include "resources/formats_ids.h"
#include "resources/program_text.h"

namespace {

void PrintLine(const std::string& line) { std::printf("%s\n", line.c_str()); }

}  // namespace

// The facts the file information dialog shows, a line each; the file size is measured here, as
// the dialog measures it.
int RunInfo(const CliArguments& args) {
  const std::string& name = args.files[0];
  const auto facts = ReadFileInfo(nullptr, name);
  if (!facts) return kExitFailed;

  PrintLine(ToolTextOf(kInfoFileText, facts->name));
  PrintLine(ToolTextOf(kInfoSizeText, facts->width, facts->height));
  // Both values must be nonzero: 300 by 0 prints the unknown text, not half a pair.
  if (facts->xRes != 0 && facts->yRes != 0)
    PrintLine(ToolTextOf(kInfoResolutionText, facts->xRes, facts->yRes));
  else
    PrintLine(ToolTextOf(kInfoNoResolutionText, ProgramText(kUnknownText, 80)));
  PrintLine(ToolTextOf(kInfoColoursText, facts->colours, facts->kindText));
  PrintLine(ToolTextOf(kInfoBitmapSizeText, facts->bitmapSize));
  if (!facts->coding.empty()) PrintLine(ToolTextOf(kInfoCodingText, facts->coding));
  const LONG fileSize = GetFileSize(name);
  // Only a negative size counts as not available; an empty file prints 0.
  if (fileSize >= 0)
    PrintLine(ToolTextOf(kInfoFileSizeText, fileSize));
  else
    PrintLine(ToolTextOf(kInfoNoFileSizeText, ProgramText(kNotAvailableText, 80)));
  return kExitOk;
}
