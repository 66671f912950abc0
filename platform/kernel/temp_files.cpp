/*
 * Finds a free temporary name by creating the file itself: a numbered candidate is opened
 * exclusively, and a name already taken leads to the next number. The folder is read from the
 * environment on each call. A created file is closed at once and noted for the process.
 */
#include "platform/kernel/temp_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "platform/kernel/format_text.h"
#include "platform/kernel/process_files.h"

namespace {

UINT NextNumber() {
  static UINT counter = static_cast<UINT>(
      (static_cast<unsigned long long>(::getpid()) * 7919u +
       static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count())) &
      0xFFFF);
  counter = (counter + 1) & 0xFFFF;
  // Skips 0 after 0xFFFF, because GetTempFileName returns 0 for failure.
  return counter == 0 ? (counter = 1) : counter;
}

}  // namespace

std::string TempFileFolder() {
  const char* dir = std::getenv("TMPDIR");
  std::string folder = dir && *dir ? dir : "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

UINT GetTempFileName(BYTE /*drive*/, std::string_view prefix, UINT unique, std::string& path) {
  const std::string folder = TempFileFolder();
  const std::string stem = std::string(prefix.substr(0, 3));
  // With a caller's number the name is fixed; otherwise numbers are tried until one is free.
  for (int attempt = 0; attempt < 0x10000; ++attempt) {
    const UINT number = unique != 0 ? (unique & 0xFFFF) : NextNumber();
    const std::string candidate = folder + "/~" + stem + FormatText("%X", number) + ".TMP";
    const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      path = candidate;
      NoteProcessFile(path);
      return number;
    }
    // Only a taken name is worth another try: a caller's fixed number would give the same name
    // again, and an error such as a missing folder would recur.
    if (errno != EEXIST || unique != 0) break;
  }
  path.clear();
  return 0;
}
