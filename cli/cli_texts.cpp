/*
 * Loads a numbered format string from the resources and fills in its arguments; PrintError sends
 * finished texts to standard error.
 */
#include "cli/cli_texts.h"

#include <cstdio>

#include "platform/kernel/module.h"
#include "platform/kernel/resources.h"

std::string ToolText(UINT number, std::span<const FormatArg> arguments) {
  std::string format;
  LoadString(ProgramInstance(), number, format, 1 << 16);
  std::string text;
  wvsprintf(text, format, arguments);
  return text;
}

void PrintError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }
