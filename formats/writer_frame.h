// The frame every format writer runs in, as the filters run in their line frame: a writer is its
// checks, its header and its row procedure. The frame creates the output beside the target,
// writes the header, walks the image window by window and hands each line to the row procedure in
// the order the file wants its rows, reports every row to the writer's progress procedure and lets
// other work run every MultitaskFileIO rows, writes what follows the rows, and puts the file in
// place of the target; on a failure or a cancel it removes the file and the target stays as it was.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "base/progress.h"
#include "base/result_code.h"
#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

// The bytes of the file's row made of a bit-planar line of the image in the given pass. They need
// to last only until the next call.
using RowProcedure = std::function<std::span<const BYTE>(const BYTE* line, int pass)>;

struct ImageFile {
  ProgressProc progress = DefaultProgress;
  std::span<const BYTE> head = {};  // everything before the rows
  RowProcedure row = nullptr;
  // Rows of a fixed length are put at their place, counted from the end of the head, so that each
  // window is written where it belongs; 0: rows follow one another in the order they are made.
  DWORD placedRowBytes = 0;
  bool bottomUp = false;  // the last row of the image comes first in the file (placed rows only)
  // The image is written once per pass, each pass of every window in turn; a pass's rows take a
  // plane of height rows of their own (placed rows only).
  int passes = 1;
  std::function<void(int pass)> startPass = nullptr;  // told before each pass of each window, if set
  std::span<const BYTE> tail = {};                    // everything after the rows
};

// Writes the file to target: 0, or 1002 when the file cannot be created, 1003 when a window of the
// image cannot be read, 1004 when the disk refuses a write or the target is a file the user may
// not write, 1006 when the close fails, 1009 when the progress procedure cancels. The image must
// be complete. A target that is a symbolic link is written through; a replaced file keeps its
// mode (files.h, Replacement).
ResultCode WriteImageFile(PDFImage& image, const std::string& target, const ImageFile& file);
