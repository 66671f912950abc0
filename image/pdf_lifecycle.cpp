// Creating, renaming and closing images, and the progress slot of the image store.
#include "base/progress.h"
#include "image/pdf_fields.h"
#include "image/pdf_files.h"
#include "image/pdf_image.h"
#include "image/pdf_layout.h"
#include "platform/gdi/gdi_object.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/files.h"
#include "platform/kernel/global_memory.h"

namespace {

ProgressProc g_progress = DefaultProgress;

// trace: the debug text that reports the removal, if any.
void RemoveTemporary(PDFImage& image, const char* trace) {
  if (!image.isTemporary) return;
  RemoveFile(image.name);
  if (trace) DebugPrint(trace, image.name);
  // The name may be handed out again, so the image must not remove it a second time.
  image.isTemporary = 0;
}

}  // namespace

void InitPDF() { g_progress = DefaultProgress; }
void SetPDFProgressProc(ProgressProc proc) { g_progress = proc ? proc : DefaultProgress; }
ProgressProc PDFProgressProc() { return g_progress; }

ResultCode CreatePDF(PDFImage& image, const std::string& name) {
  if (image.state != kPDFFree) return result::kWrongState;
  if (!name.empty()) {
    // Nothing is written before SavePDF, which replaces the file only once the new one is
    // complete; so an existing file keeps its contents until then.
    const std::string path = ResolvePath(name);
    if (!pdf::ProveWritable(path)) return result::kCreateFailed;
    image.name = path;
    image.isTemporary = 0;
  } else {
    if (!pdf::MakeTemporaryFile(image.name)) return result::kTemporaryFolderFailed;
    image.isTemporary = 1;
  }
  DebugPrint("CreatePDF: creating PDF %ls\n", image.name);

  pdf::ClearPaletteFields(image);
  ResultCode code = pdf::CheckPDFHeader(image);
  if (code == result::kOk && image.type == kImagePalette) {
    image.paletteSize = static_cast<int>(PDFColors(image));
    image.palette = GlobalAlloc(GHND, static_cast<DWORD>(image.paletteSize) * 3);
    if (!image.palette) {
      image.paletteSize = 0;
      code = result::kNoMemory;
    }
  }
  if (code != result::kOk) {
    RemoveTemporary(image, nullptr);
    return code;
  }
  pdf::ClearBufferFields(image);
  pdf::ClearDisplayFields(image);
  image.file = HFILE_ERROR;
  image.state = kPDFOpened;
  return result::kOk;
}

ResultCode RenamePDF(PDFImage& image, const std::string& name) {
  std::string path;
  if (!name.empty()) {
    path = ResolvePath(name);
    if (!pdf::ProveWritable(path)) return result::kRenameFailed;
  } else if (!pdf::MakeTemporaryFile(path)) {
    return result::kTemporaryFolderFailed;
  }
  RemoveTemporary(image, "RenamePDF: removing PDF %ls\n");
  image.name = path;
  image.isTemporary = name.empty() ? 1 : 0;
  DebugPrint("RenamePDF: creating PDF %ls\n", image.name);
  return result::kOk;
}

void FreePDFDisplay(PDFImage& image) {
  GlobalFree(image.bitmapInfo);
  GlobalFree(image.dib);
  DeleteObject(image.logicalPalette);
  DeleteObject(image.ddb);
  pdf::ClearDisplayFields(image);
}

ResultCode ClosePDF(PDFImage& image) {
  DeAllocPDFBuffer(image);
  if (image.palette) {
    if (image.paletteData) GlobalUnlock(image.palette);
    GlobalFree(image.palette);
  }
  pdf::ClearPaletteFields(image);
  FreePDFDisplay(image);
  RemoveTemporary(image, "ClosePDF: removing PDF %ls\n");
  if (image.file != HFILE_ERROR) {
    _lclose(image.file);
    image.file = HFILE_ERROR;
  }
  image.state = kPDFFree;
  return result::kOk;
}
