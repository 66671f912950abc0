#include "image/pdf_files.h"

#include "platform/kernel/files.h"
#include "platform/kernel/temp_files.h"

namespace pdf {

BOOL MakeTemporaryFile(std::string& path) { return GetTempFileName(0, "RB", 0, path) != 0; }

BOOL ProveWritable(const std::string& path) {
  // A save makes a new file beside the target and renames it onto it: the same is tried here,
  // which also refuses a target the user may not write. Nothing is left behind.
  Replacement probe;
  if (!BeginReplacement(path, probe)) return FALSE;
  AbandonReplacement(probe);
  return TRUE;
}

}  // namespace pdf
