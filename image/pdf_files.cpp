#include "image/pdf_files.h"

#include "platform/kernel/files.h"
#include "platform/kernel/temp_files.h"

namespace pdf {

BOOL MakeTemporaryFile(std::string& path) { return GetTempFileName(0, "RB", 0, path) != 0; }

BOOL ProveWritable(const std::string& path) {
  const HFILE existing = _lopen(path, OF_WRITE);
  if (existing != HFILE_ERROR) {
    _lclose(existing);
    return TRUE;
  }
  if (FileExists(path)) return FALSE;
  // The new file is made the way a save makes it, so the check cannot leave a stray file
  // behind nor meet a file that appeared meanwhile.
  Replacement probe;
  if (!BeginReplacement(path, probe)) return FALSE;
  AbandonReplacement(probe);
  return TRUE;
}

}  // namespace pdf
