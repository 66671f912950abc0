// The help window: shows the topic of a context number from a help file (the project's own text
// format: a line "#<number> <title>" starts a topic, the lines up to the next such line are its
// text; a line starting with ";" is a comment). One help window serves the whole program.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/kernel/win_types.h"

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;  // the file's first topic
constexpr UINT HELP_HELPONHELP = 0x0004;

BOOL WinHelp(HWND window, std::string_view helpFile, UINT command, std::uintptr_t data);
