// Inside the window layer: the topic view of the help window (help_view.cpp), a child window that
// shows one topic, its text wrapped at words and its links in green and underlined. A click on a
// link, or Enter on the link that Tab and Shift+Tab chose, asks its parent to follow it.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/help_file.h"
#include "platform/user/messages.h"

inline constexpr const char* kHelpViewClass = "QuillonHelpText";

// To the view: show the topic at lParam (a const HelpTopic*, copied), from its top, no link
// chosen. The view's window text becomes the topic's title.
constexpr UINT kHelpShowTopic = WM_USER + 0x100;
// To the view's parent: follow a link to the topic of context number wParam.
constexpr UINT kHelpFollowLink = WM_USER + 0x101;

LRESULT HelpViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
