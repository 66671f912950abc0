/*
 * Looks up a numbered resource text, fills in its arguments and returns it; finished lines go to
 * standard error.
 */
#include "cli/cli_texts.h"

#include <cstdio>

#include "resources/program_text.h"

namespace {
constexpr int kToolTextLength = 0xFFFF;
}

std::string ToolText(UINT number, std::span<const FormatArg> arguments) {
  std::string text;
  wvsprintf(text, ProgramText(number, kToolTextLength), arguments);
  return text;
}

void PrintError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }
