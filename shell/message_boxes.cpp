#include "shell/message_boxes.h"

#include "platform/kernel/module.h"
#include "platform/kernel/resources.h"

namespace {
constexpr UINT kCaptionText = 101;
}

std::string FormatMessageText(UINT textNumber, std::span<const FormatArg> arguments) {
  std::string format;
  LoadString(ProgramInstance(), textNumber, format, 128);
  std::string text;
  wvsprintf(text, format, arguments);
  return text;
}

int ShowFormattedBox(HWND owner, UINT textNumber, std::span<const FormatArg> arguments, UINT style) {
  std::string caption;
  LoadString(ProgramInstance(), kCaptionText, caption, 41);
  return MessageBox(owner, FormatMessageText(textNumber, arguments), caption, style);
}
