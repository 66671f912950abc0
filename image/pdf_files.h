// The files of the image store other than the PDF data itself: temporary names and the check
// that a file can be written before anything is written to it.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

namespace pdf {

// A new, empty temporary file (prefix "RB") in the temporary folder; FALSE when none can be
// made.
BOOL MakeTemporaryFile(std::string& path);

// Whether a file of that name could be written by a save, without changing anything: the target
// may be replaced (files.h) and a file can be created beside it (it is removed again).
BOOL ProveWritable(const std::string& path);

}  // namespace pdf
