/*
 * Turns a file name into facts by way of the format table: the extension picks a format, and that
 * format's reader does the work. Each failure is reported here, so callers get an empty result and
 * need no message of their own. The presenter is one pointer for the whole program, set before
 * facts can appear.
 */
#include "formats/file_facts.h"

#include "formats/file_names.h"
#include "formats/header_readers.h"
#include "formats/image_formats.h"
#include "platform/kernel/files.h"
#include "resources/program_text.h"
#include "shell/message_boxes.h"

namespace {

FileInfoPresenter g_presenter = nullptr;

}  // namespace

std::optional<FileFacts> ReadFileInfo(HWND owner, const std::string& name) {
  if (name.empty()) {
    ShowMessage(owner, kNoNameText);
    return std::nullopt;
  }
  std::string extension;
  GetExtension(extension, name);
  const ImageFormat* format = FormatOfExtension(extension);
  // A format in the table may lack a reader, which ends like an unknown extension.
  if (!format || !format->readFacts) {
    ShowMessage(owner, kUnknownFormatText);
    return std::nullopt;
  }
  FactsReading reading = format->readFacts(name);
  if (reading.message != 0) {
    ShowMessage(owner, reading.message, name);
    return std::nullopt;
  }
  // The dialog shows the file as the system names it; a name typed in capitals found it all the
  // same.
  reading.facts.name = ResolvePath(name);
  return reading.facts;
}

void ShowFileInfo(HWND owner, const std::string& name) {
  const auto facts = ReadFileInfo(owner, name);
  if (facts && g_presenter) g_presenter(owner, *facts);
}

void SetFileInfoPresenter(FileInfoPresenter presenter) { g_presenter = presenter; }
