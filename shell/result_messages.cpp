#include "shell/result_messages.h"

#include <vector>

#include "shell/document_state.h"
#include "shell/message_boxes.h"
#include "shell/shell_state.h"

namespace {

struct Entry {
  ResultCode code;
  UINT textNumber;
  MessageNames names;
};

using enum MessageNames;
constexpr Entry kMessages[] = {
    {1, 117, kSource},
    {2, 119, kTarget},
    {3, 121, kSource},
    {4, 123, kTarget},
    {5, 125, kSource},
    {6, 125, kTarget},
    {7, 129, kSourceAndTarget},
    {8, 189, kNone},
    {9, 183, kSource},
    {10, 184, kSource},
    {11, 185, kNone},
    {12, 188, kNone},
    {13, 190, kNone},
    {14, 191, kNone},
    {15, 192, kNone},
    {16, 193, kNone},
    {17, 195, kNone},
    {18, 196, kNone},
    {19, 197, kNone},
    {20, 198, kNone},
    {21, 199, kNone},
    {22, 200, kNone},
    {23, 186, kNone},
    {24, 187, kNone},
    {1001, 117, kCurrentFile},
    {1002, 119, kOutputFile},
    {1003, 121, kCurrentFile},
    {1004, 123, kOutputFile},
    {1005, 125, kCurrentFile},
    {1006, 125, kOutputFile},
    {1008, 189, kNone},
    {1009, 188, kNone},
    {1010, 184, kCurrentFile},
    {1030, 319, kNone},
    {1031, 311, kNone},
    {1032, 310, kNone},
    {2001, 117, kSource},
    {2002, 119, kTarget},
    {2003, 121, kSource},
    {2004, 123, kTarget},
    {2005, 125, kSource},
    {2006, 125, kTarget},
    {2007, 129, kSourceAndTarget},
    {2008, 189, kNone},
    {2010, 184, kSource},
    {2012, 188, kNone},
    {2013, 190, kNone},
    {2040, 629, kNone},
    {2041, 197, kNone},
    {2042, 199, kNone},
    {2043, 196, kNone},
    {2044, 200, kNone},
    {2045, 198, kNone},
};

}  // namespace

ResultCode WithoutStep(ResultCode code) { return static_cast<ResultCode>(code - (code % 1000 - code % 100)); }

std::optional<ResultMessage> MessageForResult(ResultCode code) {
  const ResultCode plain = WithoutStep(code);
  for (const Entry& entry : kMessages)
    if (entry.code == plain) return ResultMessage{entry.textNumber, entry.names};
  return std::nullopt;
}

std::vector<FormatArg> ResultMessageArguments(const ResultMessage& message, const std::string& sourceName,
                                              const std::string& targetName) {
  const DocumentState& document = Document();
  switch (message.names) {
    case kNone:
      return {};
    case kSource:
      return {FormatArg(sourceName)};
    case kTarget:
      return {FormatArg(targetName)};
    case kSourceAndTarget:
      return {FormatArg(sourceName), FormatArg(targetName)};
    case kCurrentFile:
      return {FormatArg(document.sourceName)};
    case kOutputFile:
      return {FormatArg(document.targetName)};
  }
  return {};
}

std::string ResultMessageText(ResultCode code, const std::string& sourceName, const std::string& targetName) {
  const auto message = MessageForResult(code);
  if (!message) return {};
  return FormatMessageText(message->textNumber, ResultMessageArguments(*message, sourceName, targetName));
}

void ShowResult(ResultCode code, const std::string& sourceName, const std::string& targetName) {
  const auto message = MessageForResult(code);
  if (!message) return;
  ShowFormattedBox(Shell().mainWindow, message->textNumber,
                   ResultMessageArguments(*message, sourceName, targetName), MB_ICONINFORMATION | MB_OK);
}
