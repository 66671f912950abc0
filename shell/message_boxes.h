// The three message-box helpers: a string-table text formatted with its arguments, shown with
// the program's caption.
#pragma once

#include <string>

#include "platform/kernel/format_text.h"
#include "platform/kernel/win_types.h"
#include "platform/user/message_box.h"

// String textNumber (at most 255 characters) formatted by the wvsprintf rules.
std::string FormatMessageText(UINT textNumber, std::span<const FormatArg> arguments);
int ShowFormattedBox(HWND owner, UINT textNumber, std::span<const FormatArg> arguments, UINT style);

// Information box with OK.
template <class... Args>
void ShowMessage(HWND owner, UINT textNumber, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  ShowFormattedBox(owner, textNumber, std::span<const FormatArg>(list, sizeof...(Args)),
                   MB_ICONINFORMATION | MB_OK);
}

// Question with Yes and No; returns IDYES or IDNO.
template <class... Args>
int AskYesNo(HWND owner, UINT textNumber, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return ShowFormattedBox(owner, textNumber, std::span<const FormatArg>(list, sizeof...(Args)),
                          MB_ICONQUESTION | MB_YESNO);
}

// Question with Yes, No and Cancel; returns IDYES, IDNO or IDCANCEL.
template <class... Args>
int AskYesNoCancel(HWND owner, UINT textNumber, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return ShowFormattedBox(owner, textNumber, std::span<const FormatArg>(list, sizeof...(Args)),
                          MB_ICONQUESTION | MB_YESNOCANCEL);
}
