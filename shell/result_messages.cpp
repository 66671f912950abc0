/*
 * Turns a result code into a message box. ShowResult looks the code up in a table with its
 * hundreds digit removed, picks the names that the entry asks for, and hands text and arguments to
 * the formatter. Names come either from the caller or from the shared document state, so the
 * document's file names must be set before a code that uses them is shown.
 */
#include "shell/result_messages.h"

#include <vector>

#include "platform/kernel/temp_files.h"
#include "resources/shell_ids.h"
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
// Codes stand here with a hundreds digit of 0, since the lookup strips that digit first; a row for
// 1105 would never match. The first match wins, so a second row for the same code would have no
// effect. The names must fit the placeholders of the text in number and order: kRenameFailedText
// gets the source, then the target.
constexpr Entry kMessages[] = {
    {1, kOpenFailedText, kSource},
    {2, kCreateFailedText, kTarget},
    {3, kReadFailedText, kSource},
    {4, kWriteFailedText, kTarget},
    {5, kCloseFailedText, kSource},
    {6, kCloseFailedText, kTarget},
    {7, kRenameFailedText, kSourceAndTarget},
    {8, kNoMemoryText, kNone},
    {9, kCodingErrorText, kSource},
    {10, kFormatErrorText, kSource},
    {11, kWrongStateText, kNone},
    {12, kCancelledText, kNone},
    {13, kNothingToDoText, kNone},
    {14, kNoChangeText, kNone},
    {15, kWouldDestroyText, kNone},
    {16, kFormatsDifferText, kNone},
    {17, kOutsideTargetText, kNone},
    {18, kNoGrayImagesText, kNone},
    {19, kOnlyGrayImagesText, kNone},
    {20, kNoPaletteImagesText, kNone},
    {21, kOnlyPaletteImagesText, kNone},
    {22, kPaletteTooLargeText, kNone},
    {23, kNotPDFText, kNone},
    {24, kContentInvalidText, kNone},
    {25, kTemporaryFolderText, kTemporaryFolder},
    {26, kWriteFailedText, kFailedBufferFile},
    {1001, kOpenFailedText, kCurrentFile},
    {1002, kCreateFailedText, kOutputFile},
    {1003, kReadFailedText, kCurrentFile},
    {1004, kWriteFailedText, kOutputFile},
    {1005, kCloseFailedText, kCurrentFile},
    {1006, kCloseFailedText, kOutputFile},
    {1008, kNoMemoryText, kNone},
    {1009, kCancelledText, kNone},
    {1010, kFormatErrorText, kCurrentFile},
    {1030, kTargaStandardOnlyText, kNone},
    {1031, kTargaCompressionText, kNone},
    {1032, kTooManyColoursText, kNone},
    {2001, kOpenFailedText, kSource},
    {2002, kCreateFailedText, kTarget},
    {2003, kReadFailedText, kSource},
    {2004, kWriteFailedText, kTarget},
    {2005, kCloseFailedText, kSource},
    {2006, kCloseFailedText, kTarget},
    {2007, kRenameFailedText, kSourceAndTarget},
    {2008, kNoMemoryText, kNone},
    {2010, kFormatErrorText, kSource},
    {2012, kCancelledText, kNone},
    {2013, kNothingToDoText, kNone},
    {2040, kBadMatrixText, kNone},
    {2041, kOnlyGrayImagesText, kNone},
    {2042, kOnlyPaletteImagesText, kNone},
    {2043, kNoGrayImagesText, kNone},
    {2044, kPaletteTooLargeText, kNone},
    {2045, kNoPaletteImagesText, kNone},
};

}  // namespace

// The subtracted part is the hundreds digit times 100: for 2203 it is 203 - 3 = 200, which leaves
// 2003. The thousands digit stays, so 3, 1003 and 2003 remain separate entries.
ResultCode WithoutStep(ResultCode code) { return static_cast<ResultCode>(code - (code % 1000 - code % 100)); }

std::optional<ResultMessage> MessageForResult(ResultCode code) {
  const ResultCode plain = WithoutStep(code);
  for (const Entry& entry : kMessages)
    if (entry.code == plain) return ResultMessage{entry.textNumber, entry.names};
  // Codes without a row, such as 0 or 1007, end here.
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
    case kTemporaryFolder: {
      // The argument refers to the text, which must outlive the call.
      static std::string folder;
      // Assigned anew on each call, so arguments from an earlier call must not be used after this.
      folder = TempFileFolder();
      return {FormatArg(folder)};
    }
    case kFailedBufferFile:
      return {FormatArg(PDFFailedBufferFile())};
  }
  // Reached only by a value outside the enumeration, as every enumerator returns above.
  return {};
}

void ShowResult(ResultCode code, const std::string& sourceName, const std::string& targetName) {
  const auto message = MessageForResult(code);
  if (!message) return;
  // The argument vector is a temporary that lives until ShowFormattedBox returns, long enough for
  // the formatting.
  ShowFormattedBox(Shell().mainWindow, message->textNumber,
                   ResultMessageArguments(*message, sourceName, targetName), MB_ICONINFORMATION | MB_OK);
}
