// What every writer does around its lines: walking the image window by window, reporting each
// line to its progress procedure and letting other work run every MultitaskFileIO lines.
#pragma once

#include <functional>

#include "base/progress.h"
#include "base/result_code.h"
#include "image/pdf_image.h"

// Passes every window of a complete image to writeWindow. The result is 0, writeWindow's own
// code, or 1003 when a window could not be read from the image.
ResultCode WalkImage(PDFImage& image, const std::function<ResultCode(PDFImage& image)>& writeWindow);

// Reports line (of total) to progress: 1009 when it asks to cancel. Yields every MultitaskFileIO
// lines.
ResultCode ReportLine(ProgressProc progress, int line, int total);

// The line of buffer slot k of the current window.
inline const BYTE* WindowLine(const PDFImage& image, int k) { return image.linePointers[k]; }
