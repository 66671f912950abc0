#include "formats/file_facts.h"

#include "formats/file_names.h"
#include "formats/header_readers.h"
#include "formats/image_formats.h"
#include "platform/kernel/text.h"
#include "resources/program_text.h"
#include "shell/message_boxes.h"

namespace {

FileInfoPresenter g_presenter = nullptr;

}  // namespace

std::optional<FileFacts> ReadFileInfo(HWND owner, const std::string& name) {
  const std::string upper = AnsiUpper(name);
  if (upper.empty()) {
    ShowMessage(owner, kNoNameText);
    return std::nullopt;
  }
  std::string extension;
  GetExtension(extension, upper);
  const ImageFormat* format = FormatOfExtension(extension);
  if (!format || !format->readFacts) {
    ShowMessage(owner, kUnknownFormatText);
    return std::nullopt;
  }
  // The file is opened by the name as given: the capitals are for showing, and a name that
  // differs from another only in letter case still opens its own file.
  FactsReading reading = format->readFacts(name);
  if (reading.message != 0) {
    ShowMessage(owner, reading.message, upper);
    return std::nullopt;
  }
  reading.facts.name = upper;
  return reading.facts;
}

void ShowFileInfo(HWND owner, const std::string& name) {
  const auto facts = ReadFileInfo(owner, name);
  if (facts && g_presenter) g_presenter(owner, *facts);
}

void SetFileInfoPresenter(FileInfoPresenter presenter) { g_presenter = presenter; }
