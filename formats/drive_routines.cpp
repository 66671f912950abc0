#include "formats/drive_routines.h"

#include "formats/file_names.h"
#include "platform/dos/drive_services.h"
#include "platform/kernel/files.h"
#include "platform/kernel/text.h"

namespace {

constexpr int kLastLabelDrive = 16;
constexpr int kLastSpaceDrive = 26;

bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

}  // namespace

int ChangeDirectory(std::string_view path) {
  if (StartsWithDrive(path)) {
    const int drive = static_cast<int>(UpperChar(static_cast<unsigned char>(path[0]))) - 'A';
    DosSelectDisk(drive);
    if (DosGetCurrentDisk() != drive) return 0;
    if (path.size() == 2) return 1;
  }
  // The drive letter stays with the rest: here a leading backslash alone names the root of the
  // POSIX tree, while X:\DIR must start at the folder of drive X.
  return DosChangeDir(AnsiToOem(path)) ? 1 : 0;
}

int ChangeToDirectoryOf(std::string_view name) {
  std::string directory;
  return ChangeDirectory(GetDirectoryPart(directory, name));
}

int ValidDrive(int n) {
  if (n == 0) return DosGetCurrentDisk() + 1;
  // Going back to the directory itself rather than reselecting the drive also works when the
  // current directory lies on no drive.
  const std::string here = DosGetCurrentDirectory();
  DosSelectDisk(n - 1);
  const bool selected = DosGetCurrentDisk() == n - 1;
  DosChangeDir(here);
  return selected ? n : 0;
}

void GetVolumeLabel(std::string& buffer, int n) {
  buffer.clear();
  if (n < 0 || n > kLastLabelDrive) return;
  buffer = OemToAnsi(DosVolumeLabel(n));
  while (!buffer.empty() && buffer.back() == ' ') buffer.pop_back();
}

std::uint64_t DiskTotalBytes(int n) {
  if (n < 0 || n > kLastSpaceDrive) return 0;
  const auto space = DosGetDiskFreeSpace(n);
  return space ? space->totalBytes : 0;
}

std::uint64_t DiskFreeBytes(int n) {
  if (n < 0 || n > kLastSpaceDrive) return 0;
  const auto space = DosGetDiskFreeSpace(n);
  return space ? space->freeBytes : 0;
}

LONG GetFileSize(std::string_view name) {
  const HFILE file = _lopen(name, OF_READ);
  if (file == HFILE_ERROR) return -1;
  const LONG size = _llseek(file, 0, FILE_END);
  _lclose(file);
  return size;
}
