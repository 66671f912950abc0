// Settings that change outside the program (the default printer of the print system, WIN.INI
// edited by hand), noticed while the program waits for input. Each watch is asked, at most every
// kChangeWatchMicroseconds of the program's clock and once when input arrives, whether its setting
// changed; when it did, every top-level window is posted the watch's message with the section
// name in lParam, so that it reads the setting again before it takes that input.
#pragma once

#include "platform/kernel/win_types.h"

constexpr std::uint64_t kChangeWatchMicroseconds = 250000;

// True once after each change.
using ChangeCheck = bool (*)();

// section lives as long as the program (a string literal).
void WatchForChange(ChangeCheck changed, UINT message, const char* section);
// Asks the watches that are due; the message queue calls it when it waits and when it wakes.
void LookForChanges();
