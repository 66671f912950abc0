#include "shell/message_boxes.h"

#include "resources/program_text.h"
#include "resources/shell_ids.h"

namespace {

// The message about a newer scanner is 139 characters long: a limit of 127 would cut it off.
constexpr int kMessageLength = 255;

}  // namespace

std::string FormatMessageText(UINT textNumber, std::span<const FormatArg> arguments) {
  std::string text;
  wvsprintf(text, ProgramText(textNumber, kMessageLength), arguments);
  return text;
}

int ShowFormattedBox(HWND owner, UINT textNumber, std::span<const FormatArg> arguments, UINT style) {
  return MessageBox(owner, FormatMessageText(textNumber, arguments), ProgramText(kMessageCaptionText, 40),
                    style);
}
