/*
 * Saves a temporary result to disk and marks it, and withdraws both later.
 */
#include "shell/unsaved_result.h"

#include "platform/kernel/files.h"
#include "platform/kernel/process_files.h"
#include "shell/document_state.h"

void KeepUnsavedResult() {
  DocumentState& document = Document();
  PDFImage& image = document.image;
  if (image.state != kPDFComplete || !image.isTemporary || document.documentName.empty()) return;
  const ProgressProc progress = PDFProgressProc();
  // The save runs under DefaultProgress; the earlier procedure returns whether or not the save
  // worked.
  SetPDFProgressProc(DefaultProgress);
  const bool saved = SavePDF(image) == result::kOk;
  SetPDFProgressProc(progress);
  if (saved) MarkUnsavedResult(image.name, document.documentName);
}

void DropUnsavedResult() {
  PDFImage& image = Document().image;
  // _lcreat truncates, so the file must first prove to be a temporary one of this process.
  if (!image.isTemporary || !IsProcessFile(ResolvePath(image.name))) return;
  MarkUnsavedResult(image.name, "");
  const HFILE emptied = _lcreat(image.name, 0);
  if (emptied != HFILE_ERROR) _lclose(emptied);
}
