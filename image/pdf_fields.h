// Resetting the parts of an image record that an operation starts afresh. Records are copied
// by assignment, so a new image may arrive holding its source's handles; these forget them
// without releasing anything.
#pragma once

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

namespace pdf {

inline void ClearBufferFields(PDFImage& image) {
  image.lineHandles = nullptr;
  image.linePointerArray = nullptr;
  image.linePointers = nullptr;
  image.bufferLines = 0;
  image.usesBufferFile = 0;
  image.bufferFile = HFILE_ERROR;
  image.bufferFileName.clear();
  image.firstLine = 0;
  image.lastLine = 0;
}

inline void ClearPaletteFields(PDFImage& image) {
  image.palette = nullptr;
  image.paletteData = nullptr;
  image.paletteSize = 0;
}

inline void ClearDisplayFields(PDFImage& image) {
  image.bitmapInfo = nullptr;
  image.logicalPalette = nullptr;
  image.dib = nullptr;
  image.ddb = nullptr;
}

}  // namespace pdf
