// The tool's own texts (usage, refusals), which live in resources/cli.rc.
#pragma once

#include <string>

#include "platform/kernel/format_text.h"
#include "platform/kernel/win_types.h"
#include "resources/cli_ids.h"

// A text of the tool formatted with its arguments (no length limit).
std::string ToolText(UINT number, std::span<const FormatArg> arguments = {});

template <class... Args>
std::string ToolTextOf(UINT number, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return ToolText(number, std::span<const FormatArg>(list, sizeof...(Args)));
}

// Writes a line of the tool's own (a refusal) to the standard error stream. The program's messages
// go through its message boxes, which print there with the caption they carry.
void PrintError(const std::string& text);
