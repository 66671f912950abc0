// The tool's own texts (usage, refusals), which live in the resource script from 30000 on.
#pragma once

#include <string>

#include "platform/kernel/format_text.h"
#include "platform/kernel/win_types.h"

namespace cli_text {
constexpr UINT kUsage = 30000;
constexpr UINT kUnknownCommand = 30001;
constexpr UINT kMissingValue = 30002;
constexpr UINT kUnknownFormat = 30003;
constexpr UINT kBadSetting = 30004;
constexpr UINT kUnreadableSettings = 30005;
constexpr UINT kUnknownOption = 30006;
constexpr UINT kInfoFile = 30010;
constexpr UINT kInfoSize = 30011;
constexpr UINT kInfoResolution = 30012;
constexpr UINT kInfoDepth = 30013;
constexpr UINT kInfoType = 30014;         // "|"-separated: RGB, gray, palette
constexpr UINT kInfoCompression = 30015;  // "|"-separated: none, run-length, LZW
constexpr UINT kInfoPalette = 30016;
}  // namespace cli_text

// A text of the tool formatted with its arguments (no length limit).
std::string ToolText(UINT number, std::span<const FormatArg> arguments = {});

template <class... Args>
std::string ToolTextOf(UINT number, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return ToolText(number, std::span<const FormatArg>(list, sizeof...(Args)));
}

// Writes a line to the standard error stream (the tool's refusals and the program's messages).
void PrintError(const std::string& text);
