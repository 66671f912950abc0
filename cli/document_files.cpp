/*
 * Moves one image through the shared document: reading fills it, writing saves and closes it, so a
 * successful read needs one later write or close.
 */
#include "cli/document_files.h"

#include "cli/terminal_progress.h"
#include "resources/formats_ids.h"
#include "shell/document_state.h"
#include "shell/message_boxes.h"
#include "shell/result_messages.h"

bool ReadDocument(const std::string& in) {
  const ImageFormat* reader = FormatOfName(in);
  if (!reader || !reader->read) {
    ShowMessage(nullptr, kUnknownFormatText);
    return false;
  }
  DocumentState& document = Document();
  document.sourceName = in;
  reader->setProgress(TerminalProgress);
  const ResultCode r = reader->read(document.image, in);
  reader->setProgress(DefaultProgress);
  EndTerminalProgress();
  if (r != result::kOk) {
    // Shown before the close, because the message uses the image's buffer file name.
    ShowResult(r, in, document.image.bufferFileName);
    ClosePDF(document.image);
    return false;
  }
  document.sourceName = document.image.name;
  return true;
}

bool WriteDocument(const ImageFormat& writer, const std::string& out) {
  DocumentState& document = Document();
  document.targetName = out;
  writer.setProgress(TerminalProgress);
  const ResultCode r = writer.write(document.image, out, ProgramConvertSettings());
  writer.setProgress(DefaultProgress);
  EndTerminalProgress();
  if (r != result::kOk) ShowResult(r, document.sourceName, out);
  // Closes on success and failure alike, so a caller must not use or close the image again
  // afterwards.
  ClosePDF(document.image);
  return r == result::kOk;
}
