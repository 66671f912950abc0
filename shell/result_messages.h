// The message of every result code: which text it shows and which names fill it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/result_code.h"
#include "platform/kernel/format_text.h"
#include "platform/kernel/win_types.h"

// The names a message may name: the source and target the caller passes, the document's
// current file (being read) and output file (being written), the temporary folder, and the
// buffer file whose write failed.
enum class MessageNames {
  kNone,
  kSource,
  kTarget,
  kSourceAndTarget,
  kCurrentFile,
  kOutputFile,
  kTemporaryFolder,
  kFailedBufferFile
};

struct ResultMessage {
  UINT textNumber;
  MessageNames names;
};

// The code without its hundreds digit (1105 -> 1005, 2203 -> 2003, 304 -> 4).
ResultCode WithoutStep(ResultCode code);
// The message of a code (the hundreds digit ignored); nothing for 0 and for codes that show
// nothing.
std::optional<ResultMessage> MessageForResult(ResultCode code);
// The arguments of a message: the names it names, in order. The texts live on in the strings
// passed and in the document state.
std::vector<FormatArg> ResultMessageArguments(const ResultMessage& message, const std::string& sourceName,
                                              const std::string& targetName);
// Shows the message of a code in an information box owned by the main window; 0 and codes
// without a message show nothing.
void ShowResult(ResultCode code, const std::string& sourceName, const std::string& targetName);
