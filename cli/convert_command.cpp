#include <string>

#include "app/core/document_state.h"
#include "app/core/message_boxes.h"
#include "app/core/result_messages.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/terminal_progress.h"
#include "formats/image_formats.h"

namespace {
constexpr UINT kUnknownImageFormat = 154;  // "Unbekanntes Bildformat."
}

int RunConvert(const CliArguments& args) {
  if (args.files.size() != 2) {
    PrintError(ToolText(cli_text::kUsage));
    return kExitUsage;
  }
  const std::string& in = args.files[0];
  const std::string& out = args.files[1];
  const ImageFormat* reader = FormatOfName(in);
  if (!reader || !reader->read) {
    ShowMessage(nullptr, kUnknownImageFormat);
    return kExitFailed;
  }
  const ImageFormat* writer = OutputFormat(args, out, false);
  if (!writer) return kExitUsage;

  DocumentState& document = Document();
  document.sourceName = in;
  document.targetName = out;
  reader->setProgress(TerminalProgress);
  ResultCode r = reader->read(document.image, in);
  reader->setProgress(DefaultProgress);
  EndTerminalProgress();
  if (r != result::kOk) {
    ShowResult(r, in, document.image.bufferFileName);
    ClosePDF(document.image);
    return kExitFailed;
  }

  document.sourceName = document.image.name;
  writer->setProgress(TerminalProgress);
  r = writer->write(document.image, out, ProgramConvertSettings());
  writer->setProgress(DefaultProgress);
  EndTerminalProgress();
  if (r != result::kOk) ShowResult(r, document.sourceName, out);
  ClosePDF(document.image);
  return r == result::kOk ? kExitOk : kExitFailed;
}
