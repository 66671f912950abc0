#include "shell/message_boxes.h"

#include "resources/program_text.h"
#include "resources/shell_ids.h"

std::string FormatMessageText(UINT textNumber, std::span<const FormatArg> arguments) {
  std::string text;
  wvsprintf(text, ProgramText(textNumber, 127), arguments);
  return text;
}

int ShowFormattedBox(HWND owner, UINT textNumber, std::span<const FormatArg> arguments, UINT style) {
  return MessageBox(owner, FormatMessageText(textNumber, arguments), ProgramText(kMessageCaptionText, 40),
                    style);
}
