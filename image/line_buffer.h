// The image store's own way to the line buffer.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

namespace pdf {

// AllocPDFBuffer, with lines that are zero-filled only when `zeroed`: the loader writes every byte
// of every line, and filling a large image twice costs as much as reading it.
ResultCode AllocateLineBuffer(PDFImage& image, int maxLines, int percent, LONG maxBytes, LONG reserve,
                              bool zeroed);

}  // namespace pdf
