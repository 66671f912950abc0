// Temporary files: unique names in $TMPDIR (else /tmp), each file created exclusively, so a name
// is never handed out twice, also not to another process. Each is noted as a file of the process
// (process_files.h) until RemoveFile removes it.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

// The folder of the temporary files: $TMPDIR, else /tmp.
std::string TempFileFolder();

// Creates an empty file "~<prefix><hex>.TMP" and stores its full path in path. Returns the
// number used in the name, or 0 when no file could be created (path is then empty).
UINT GetTempFileName(BYTE drive, std::string_view prefix, UINT unique, std::string& path);
