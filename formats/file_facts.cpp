#include "formats/file_facts.h"

#include <limits>

#include "formats/file_names.h"
#include "formats/header_readers.h"
#include "formats/image_formats.h"
#include "platform/kernel/text.h"
#include "resources/program_text.h"
#include "shell/message_boxes.h"

namespace {

constexpr std::uint64_t kSaturated = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kLargestResolution = 0xFFFF;

FileInfoPresenter g_presenter = nullptr;

}  // namespace

FactsReading FactsMessage(UINT message) { return FactsReading{{}, message}; }

std::string KindText(UINT textNumber) {
  return textNumber != 0 ? ProgramText(textNumber, 80) : std::string();
}

std::uint64_t PowerOfTwo(std::uint64_t n) { return n < 64 ? std::uint64_t{1} << n : kSaturated; }

std::uint64_t FactProduct(std::initializer_list<std::int64_t> factors) {
  std::uint64_t product = 1;
  for (const std::int64_t factor : factors) {
    if (factor <= 0) return 0;
    const auto f = static_cast<std::uint64_t>(factor);
    product = product > kSaturated / f ? kSaturated : product * f;
  }
  return product;
}

int FactResolution(std::uint64_t dpi) { return dpi <= kLargestResolution ? static_cast<int>(dpi) : 0; }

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
