/*
 * Builds DOS's current drive on the process's one working directory. The current drive is not
 * stored but worked out from getcwd() when asked for. What is stored is the directory each drive
 * was left in, which DosSelectDisk both consults and updates. The label and space queries turn a
 * drive number into a letter and then into the mapped folder.
 */
#include "platform/dos/drive_services.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>
#include <map>
#include <vector>

#include "platform/kernel/drives.h"
#include "platform/kernel/files.h"
#include "platform/kernel/text.h"

namespace {

constexpr int kDriveCount = 26;
constexpr std::size_t kLabelCharacters = 11;

std::string CurrentDirectory() {
  std::vector<char> buffer(PATH_MAX);
  return ::getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The directory each drive was in when another drive was selected.
std::map<char, std::string>& DirectoriesLeft() {
  static std::map<char, std::string> directories;
  return directories;
}

// The letter of a drive number with 0 = the current drive and 1 = A; 0 when there is none.
char LetterOfNumber(int drive) {
  if (drive == 0) {
    const int current = DosGetCurrentDisk();
    return current < 0 ? 0 : static_cast<char>('A' + current);
  }
  // Drive 3 gives 'C'; 27 and negative numbers give 0, which the callers treat as not mapped.
  return drive >= 1 && drive <= kDriveCount ? static_cast<char>('A' + drive - 1) : 0;
}

}  // namespace

void DosSelectDisk(int drive) {
  if (drive < 0 || drive >= kDriveCount) return;
  const char letter = static_cast<char>('A' + drive);
  const auto folder = DriveFolder(letter);
  if (!folder) return;
  const std::string here = CurrentDirectory();
  const char current = DriveOfPath(here);
  // Selecting the drive already in use must not move to its folder or to an older remembered
  // directory.
  if (current == letter) return;

  std::string target = *folder;
  const auto left = DirectoriesLeft().find(letter);
  // A remembered directory may have been removed since, or now belong to another letter's mapping;
  // the drive's own folder is used then.
  if (left != DirectoriesLeft().end() && DriveOfPath(left->second) == letter && IsDirectory(left->second))
    target = left->second;
  if (::chdir(target.c_str()) != 0) return;
  // Recorded only after chdir has succeeded, so a failed selection changes nothing. A directory
  // that lies on no drive is not remembered.
  if (current != 0) DirectoriesLeft()[current] = here;
}

int DosGetCurrentDisk() {
  const char letter = DriveOfPath(CurrentDirectory());
  return letter == 0 ? -1 : letter - 'A';
}

std::string DosGetCurrentDirectory() { return CurrentDirectory(); }

BOOL DosChangeDir(std::string_view path) {
  if (path.empty()) return FALSE;
  const std::string resolved = ResolvePath(path);
  return IsDirectory(resolved) && ::chdir(resolved.c_str()) == 0;
}

std::string DosVolumeLabel(int drive) {
  const char letter = LetterOfNumber(drive);
  const auto folder = letter ? DriveFolder(letter) : std::nullopt;
  if (!folder) return {};
  // "/home/games" gives "games"; for "/" the text after the last slash is empty.
  return Utf8Truncate(folder->substr(folder->rfind('/') + 1), kLabelCharacters);
}

std::optional<DiskSpace> DosGetDiskFreeSpace(int drive) {
  const char letter = LetterOfNumber(drive);
  const auto folder = letter ? DriveFolder(letter) : std::nullopt;
  struct statvfs info {};
  if (!folder || ::statvfs(folder->c_str(), &info) != 0) return std::nullopt;
  // The block counts are in units of f_frsize, with f_bsize as the fallback when that is 0: 1,000
  // blocks of 4,096 make 4,096,000 bytes.
  const std::uint64_t unit = info.f_frsize ? info.f_frsize : info.f_bsize;
  return DiskSpace{static_cast<std::uint64_t>(info.f_blocks) * unit,
                   static_cast<std::uint64_t>(info.f_bavail) * unit};
}
