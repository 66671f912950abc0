// The DOS drive and directory services, on Linux. Drives are the [drives] mappings of WIN.INI
// (platform/kernel/drives.h; C: is the root folder unless mapped). The current drive is the
// drive whose folder holds the current directory (the longest mapping that does), so it follows
// every change of directory. Each drive remembers its own current directory, as under DOS:
// selecting a drive returns to the directory it had when it was left, or to its folder.
//
// Drive numbers follow the services they stand for: 0 = A for selecting and reporting the
// current drive, 0 = the current drive and 1 = A for the volume label and the free space.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

// INT 21h 0Eh: selects drive (0 = A). A drive that is not mapped or whose folder cannot be
// entered leaves the current drive as it was; the caller asks DosGetCurrentDisk to find out.
void DosSelectDisk(int drive);
// INT 21h 19h: the current drive (0 = A), or -1 when the current directory lies on no drive.
int DosGetCurrentDisk();
// INT 21h 47h: the current directory, as an absolute POSIX path.
std::string DosGetCurrentDirectory();
// INT 21h 3Bh: changes the current directory; the name is resolved as the file calls resolve
// names (drive letters, either separator, letter case). FALSE when it names no directory.
BOOL DosChangeDir(std::string_view path);

// The volume label of drive (0 = current, 1 = A): the name of the drive's folder, at most 11
// characters. A mapped folder is the nearest thing to a volume that Linux gives each drive, and
// its name is what tells the drives apart in the drive list; the root folder has no name, so C:
// has no label unless it is mapped elsewhere. Empty for a drive that is not mapped.
std::string DosVolumeLabel(int drive);

// INT 21h 36h for drive (0 = current, 1 = A): the size of the file system that holds the
// drive's folder and the bytes an ordinary user may still write there, in 64-bit figures.
// Nothing for a drive that is not mapped or whose folder cannot be examined.
struct DiskSpace {
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
};
std::optional<DiskSpace> DosGetDiskFreeSpace(int drive);
