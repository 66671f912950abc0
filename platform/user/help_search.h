// Inside the window layer: the search of the help window (help_search.cpp), a modal dialog over
// every keyword and title of the help file. A keyword is typed (the list follows each letter) or
// chosen from the list; "Themen zeigen" lists the topics it leads to, and "Gehe zu" shows the
// topic chosen among them.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/help_file.h"

// The context number of the topic chosen, 0 when the search was cancelled.
unsigned SearchHelp(HWND owner, const HelpFile& file);
