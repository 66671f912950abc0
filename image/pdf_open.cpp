// Opening a PDF file: the file header, the chunk walk, the image header and the palette.
#include <cstdint>

#include "image/pdf_fields.h"
#include "image/pdf_image.h"
#include "image/pdf_input.h"
#include "image/pdf_layout.h"
#include "platform/kernel/files.h"
#include "platform/kernel/global_memory.h"

namespace {

// The offset of the first chunk of the given type. Chunks are found only by walking their
// length fields from the first one, since their order is free.
ResultCode FindChunk(pdf::PdfInput& input, std::int64_t fileSize, WORD type, LONG& offset) {
  // Kept in 64 bits because a chunk length can be anything up to 4294967295: adding it cannot
  // wrap, and an oversized one simply ends the loop.
  std::int64_t position = pdf::kFileHeaderBytes;
  while (position + pdf::kChunkHeaderBytes <= fileSize) {
    BYTE bytes[pdf::kChunkHeaderBytes];
    if (!input.Seek(position) || !input.Read(bytes, sizeof bytes)) break;
    const pdf::ChunkHeader chunk = pdf::ParseChunkHeader(bytes);
    // A length must cover at least its own header; with 0 the walk would stay on the same chunk
    // for good.
    if (chunk.length < pdf::kChunkHeaderBytes) return result::kContentInvalid;
    if (chunk.type == type) {
      // The loop keeps position below fileSize, which came from _llseek as a LONG, so the cast
      // loses nothing.
      offset = static_cast<LONG>(position);
      return result::kOk;
    }
    position += chunk.length;
  }
  return result::kContentInvalid;
}

ResultCode ReadPalette(PDFImage& image, pdf::PdfInput& input, std::int64_t fileSize) {
  // Set before anything can fail; OpenPDF puts it back to 0 on an error.
  image.paletteSize = static_cast<int>(PDFColors(image));
  LONG chunk = 0;
  if (const ResultCode code = FindChunk(input, fileSize, pdf::kPaletteChunk, chunk)) return code;
  BYTE range[pdf::kPaletteRangeBytes];
  if (!input.Seek(chunk + pdf::kChunkHeaderBytes) || !input.Read(range, sizeof range))
    return result::kReadFailed;
  const int first = pdf::GetSignedWord(range);
  const int last = pdf::GetSignedWord(range + 2);
  if (first < 0 || first > last || last >= image.paletteSize) return result::kContentInvalid;
  // Zero-filled: entries outside the stored range are black.
  image.palette = GlobalAlloc(GHND, static_cast<DWORD>(image.paletteSize) * 3);
  if (!image.palette) return result::kNoMemory;
  auto* entries = static_cast<BYTE*>(GlobalLock(image.palette));
  // Entries are 3 bytes each: first 2 and last 5 read 12 bytes to offset 6.
  const bool complete = input.Read(entries + first * 3, static_cast<UINT>(last - first + 1) * 3);
  GlobalUnlock(image.palette);
  if (!complete) {
    // GlobalFree returns null on success, which also clears the handle in the image.
    image.palette = GlobalFree(image.palette);
    return result::kReadFailed;
  }
  return result::kOk;
}

ResultCode ReadHeaders(PDFImage& image) {
  pdf::PdfInput input(image.file);
  // Nothing is buffered yet, so moving the file to its end does not upset input: Seek(0) below
  // finds end_ at 0 and really moves the file back. If this call fails, the size is -1 and
  // FindChunk finds nothing.
  const std::int64_t fileSize = _llseek(image.file, 0, FILE_END);
  BYTE header[pdf::kFileHeaderBytes];
  if (!input.Seek(0) || !input.Read(header, sizeof header) || pdf::GetWord(header) != pdf::kMagic)
    return result::kOpenFailed;

  LONG chunk = 0;
  if (const ResultCode code = FindChunk(input, fileSize, pdf::kImageChunk, chunk)) return code;
  BYTE fields[pdf::kImageHeaderBytes];
  if (!input.Seek(chunk + pdf::kChunkHeaderBytes) || !input.Read(fields, sizeof fields))
    return result::kReadFailed;
  pdf::ParseImageHeader(fields, image);
  image.dataOffset = chunk + pdf::kChunkHeaderBytes + pdf::kImageHeaderBytes;
  // Must come before ReadPalette, which shifts by bits x planes in PDFColors and allocates by the
  // result.
  if (const ResultCode code = pdf::CheckPDFHeader(image)) return code;

  if (image.type == kImagePalette) return ReadPalette(image, input, fileSize);
  return result::kOk;
}

}  // namespace

// The file is open only while the headers are read; LoadPDF opens it again by name. On failure the
// state stays kPDFFree, so the same image can be opened again, though its name and header fields
// may have changed.
ResultCode OpenPDF(PDFImage& image, const std::string& name) {
  if (image.state != kPDFFree) return result::kWrongState;
  image.name = ResolvePath(name);
  image.isTemporary = 0;
  pdf::ClearPaletteFields(image);
  image.file = _lopen(image.name, OF_READ);
  if (image.file == HFILE_ERROR) return result::kOpenFailed;
  const ResultCode code = ReadHeaders(image);
  _lclose(image.file);
  image.file = HFILE_ERROR;
  if (code != result::kOk) {
    image.paletteSize = 0;
    return code;
  }
  pdf::ClearBufferFields(image);
  pdf::ClearDisplayFields(image);
  image.state = kPDFOpened;
  return result::kOk;
}
