/*
 * Gives the 16-bit file calls a POSIX implementation: a name goes through ResolvePath, and the
 * resulting path is opened, unlinked or used as a replacement target. Opens go through
 * OpenResolved, which retries interrupted calls and turns a failure into HFILE_ERROR. A
 * replacement is a sequence around one Replacement: BeginReplacement creates the sibling, the
 * caller writes to its file, then CommitReplacement or AbandonReplacement ends it. Siblings are
 * noted as process files while they exist and forgotten once renamed or removed.
 */
#include "platform/kernel/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

#include "platform/kernel/drives.h"
#include "platform/kernel/process_files.h"
#include "platform/kernel/text.h"

namespace {

std::string CurrentDirectory() {
  std::vector<char> buffer(PATH_MAX);
  if (!getcwd(buffer.data(), buffer.size())) return "/";
  return buffer.data();
}

// The entry of folder that equals name exactly, else the only one equal ignoring case.
std::string MatchComponent(const std::string& folder, const std::string& name) {
  struct stat info {};
  // The root folder is dropped here so that the result is "/name" and not "//name".
  const std::string exact = (folder == "/" ? "" : folder) + "/" + name;
  // lstat does not follow links, so a symbolic link whose file is missing still counts as an exact
  // match.
  if (lstat(exact.c_str(), &info) == 0) return name;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return name;
  std::string found;
  int matches = 0;
  const std::string upper = AnsiUpper(name);
  while (const dirent* entry = readdir(dir)) {
    if (AnsiUpper(entry->d_name) == upper) {
      found = entry->d_name;
      ++matches;
    }
  }
  closedir(dir);
  // With both "Readme" and "README" in the folder, "readme" matches two entries; neither is
  // preferred and the name stays as given.
  return matches == 1 ? found : name;
}

HFILE OpenResolved(const std::string& path, int flags) {
  int fd;
  do {
    // The mode 0666 is reduced by the process umask and matters only when O_CREAT makes a new
    // file. O_CLOEXEC keeps the descriptor from leaking into programs the process starts.
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd < 0 ? HFILE_ERROR : fd;
}

int AccessFlags(UINT mode) {
  // Only the low two bits choose the access, so flags such as OF_EXIST may stay in mode. The
  // unassigned value 3 opens for reading.
  switch (mode & 3) {
    case OF_WRITE:
      return O_WRONLY;
    case OF_READWRITE:
      return O_RDWR;
    default:
      return O_RDONLY;
  }
}

}  // namespace

std::string ResolvePath(std::string_view name) {
  std::string text(name);
  for (char& c : text)
    if (c == '\\') c = '/';

  std::string base;
  if (text.size() >= 2 && text[1] == ':' &&
      ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))) {
    // Clearing bit 0x20 makes an ASCII letter a capital: 'c' (0x63) becomes 'C' (0x43).
    const char letter = static_cast<char>(text[0] & ~0x20);
    text.erase(0, 2);
    const std::string cwd = CurrentDirectory();
    if (const auto folder = DriveFolder(letter)) {
      // "X:name" is relative to the current directory when X is the current drive, else to
      // the drive's folder; "X:/name" always starts at the drive's folder.
      const bool relative = !text.empty() && text[0] != '/';
      base = relative && DriveOfPath(cwd) == letter ? cwd : *folder;
      if (!text.empty() && text[0] == '/') text.erase(0, 1);
    } else {
      // A drive without a mapping: a folder that can never be opened, so the name fails the
      // way a missing drive does.
      base = std::string("/dev/null/") + letter + ":";
    }
  }
  if (base.empty()) base = (!text.empty() && text[0] == '/') ? "/" : CurrentDirectory();

  std::vector<std::string> parts;
  // Splits a path at slashes and appends to parts, dropping empty and "." components: "a//b/../c"
  // leaves a and c. The last component ends at path.size(), which puts pos one past it and ends
  // the loop.
  auto push = [&](const std::string& path) {
    std::size_t pos = 0;
    while (pos <= path.size()) {
      std::size_t end = path.find('/', pos);
      if (end == std::string::npos) end = path.size();
      const std::string part = path.substr(pos, end - pos);
      pos = end + 1;
      if (part.empty() || part == ".") continue;
      if (part == "..") {
        // A ".." at the root has nothing to remove and is ignored, as POSIX does.
        if (!parts.empty()) parts.pop_back();
        continue;
      }
      parts.push_back(part);
    }
  };
  push(base);
  const std::size_t fixed = parts.size();
  push(text);

  std::string resolved = "/";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string part = i < fixed ? parts[i] : MatchComponent(resolved, parts[i]);
    if (resolved.size() > 1) resolved += '/';
    resolved += part;
  }
  return resolved;
}

HFILE _lopen(std::string_view path, UINT mode) { return OpenResolved(ResolvePath(path), AccessFlags(mode)); }

HFILE _lcreat(std::string_view path, int /*attribute*/) {
  return OpenResolved(ResolvePath(path), O_RDWR | O_CREAT | O_TRUNC);
}

UINT _lread(HFILE file, void* buffer, UINT count) {
  auto* bytes = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    // A read may deliver less than asked, so the loop goes on until count is reached or the file
    // ends.
    const ssize_t n = ::read(file, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    // Bytes already moved take precedence over the error: a failure after 100 bytes returns 100, a
    // failure on the first read returns HFILE_ERROR.
    if (n < 0) return done > 0 ? done : static_cast<UINT>(HFILE_ERROR);
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
  const auto* bytes = static_cast<const char*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t n = ::write(file, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that moves nothing counts as a failure; otherwise the loop would never end.
    if (n <= 0) return done > 0 ? done : static_cast<UINT>(HFILE_ERROR);
    done += static_cast<UINT>(n);
  }
  return done;
}

LONG _llseek(HFILE file, LONG offset, int origin) {
  // An origin other than FILE_CURRENT and FILE_END counts from the beginning.
  const int whence = origin == FILE_CURRENT ? SEEK_CUR : (origin == FILE_END ? SEEK_END : SEEK_SET);
  const off_t pos = ::lseek(file, offset, whence);
  if (pos < 0 || pos > 0x7FFFFFFF) return -1;
  return static_cast<LONG>(pos);
}

HFILE _lclose(HFILE file) { return ::close(file) == 0 ? 0 : HFILE_ERROR; }

HFILE OpenFile(std::string_view name, OFSTRUCT& info, UINT mode) {
  info.szPathName = ResolvePath(name);
  info.nErrCode = 0;
  // Deletion is tested first, so it wins over the other flags and no descriptor is opened.
  if (mode & OF_DELETE) {
    if (::unlink(info.szPathName.c_str()) != 0) {
      info.nErrCode = errno;
      return HFILE_ERROR;
    }
    return 1;
  }
  // OF_CREATE ignores the access bits: the new file is opened for both reading and writing.
  const int flags = (mode & OF_CREATE) ? (O_RDWR | O_CREAT | O_TRUNC) : AccessFlags(mode);
  const HFILE file = OpenResolved(info.szPathName, flags);
  if (file == HFILE_ERROR) {
    info.nErrCode = errno;
    return HFILE_ERROR;
  }
  if (mode & OF_EXIST) {
    ::close(file);
    return 1;
  }
  return file;
}

BOOL RemoveFile(std::string_view path) {
  const std::string resolved = ResolvePath(path);
  const bool removed = ::unlink(resolved.c_str()) == 0;
  // A file that was already gone is forgotten too, since its name no longer stands for a file of
  // the process. After other errors the file may still exist, so its note stays.
  if (removed || errno == ENOENT) ForgetProcessFile(resolved);
  return removed;
}

namespace {

// The file that path names once symbolic links are followed, also through a link whose file
// does not exist yet; the path itself when the links run in a circle or too deep.
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info {};
    // A name that does not exist ends the walk as well, which yields the place where a dangling
    // link's file would be created.
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::vector<char> link(PATH_MAX + 1);
    const ssize_t n = ::readlink(current.c_str(), link.data(), PATH_MAX);
    if (n < 0) return path;
    const std::string to(link.data(), static_cast<std::size_t>(n));
    // A relative link counts from the folder holding the link: "/a/b/link" pointing to "../c"
    // becomes "/a/b/../c".
    current = to.front() == '/' ? to : current.substr(0, current.rfind('/') + 1) + to;
  }
  return path;
}

bool MayReplaceResolved(const std::string& target) {
  struct stat info {};
  // Only a missing file is free to be created; other failures, such as a folder that may not be
  // searched, refuse the replacement.
  if (::stat(target.c_str(), &info) != 0) return errno == ENOENT;
  // rename asks only for rights on the folder, so without this check a read-only file would be
  // replaced. AT_EACCESS tests the effective user, the one that opens files.
  return S_ISREG(info.st_mode) && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

BOOL MayReplace(std::string_view target) { return MayReplaceResolved(FollowLinks(ResolvePath(target))); }

BOOL BeginReplacement(std::string_view target, Replacement& replacement) {
  replacement.target = FollowLinks(ResolvePath(target));
  // Cleared before the first possible failure, so AbandonReplacement after a refused start finds
  // nothing to close or remove.
  replacement.sibling.clear();
  replacement.file = HFILE_ERROR;
  if (!MayReplaceResolved(replacement.target)) return FALSE;
  const auto slash = replacement.target.rfind('/');
  const std::string folder = replacement.target.substr(0, slash + 1);
  const std::string leaf = replacement.target.substr(slash + 1);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // The sibling shares the target's folder because rename cannot cross file systems. For
    // "/d/a.txt" in process 123 the first try is "/d/.a.txt.123.0.new".
    replacement.sibling =
        folder + "." + leaf + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".new";
    const int fd = ::open(replacement.sibling.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      replacement.file = fd;
      NoteProcessFile(replacement.sibling);
      return TRUE;
    }
    // Only a name already taken is worth another number; a read-only folder, for example, would
    // refuse them all.
    if (errno != EEXIST) break;
  }
  replacement.sibling.clear();
  return FALSE;
}

BOOL CommitReplacement(Replacement& replacement) {
  bool good = !replacement.sibling.empty() && replacement.file != HFILE_ERROR;
  if (good) {
    struct stat old {};
    if (::stat(replacement.target.c_str(), &old) == 0) {
      // The owner can be given away only by root, the group only to one of the user's groups;
      // what the system refuses stays the new file's.
      if (::fchown(replacement.file, old.st_uid, old.st_gid) != 0)
        ::fchown(replacement.file, -1u, old.st_gid);
      // The mode is set after the owner because a change of owner can clear the set-user-ID and
      // set-group-ID bits.
      good = ::fchmod(replacement.file, old.st_mode & 07777) == 0;
    }
  }
  if (replacement.file != HFILE_ERROR) {
    // The close stands first in the expression so that it runs even when an earlier step failed.
    // Its result counts because some file systems report a failed write only here.
    good = ::close(replacement.file) == 0 && good;
    replacement.file = HFILE_ERROR;
  }
  // rename swaps the name in one step, so another process opening the target finds either the old
  // or the new contents.
  if (good) good = ::rename(replacement.sibling.c_str(), replacement.target.c_str()) == 0;
  if (!good) {
    AbandonReplacement(replacement);
    return FALSE;
  }
  ForgetProcessFile(replacement.sibling);
  // A file of the process that was replaced is another file now.
  if (IsProcessFile(replacement.target)) NoteProcessFile(replacement.target);
  // The sibling's name is gone after the rename; clearing it makes a later AbandonReplacement do
  // nothing.
  replacement.sibling.clear();
  return TRUE;
}

void AbandonReplacement(Replacement& replacement) {
  if (replacement.file != HFILE_ERROR) {
    ::close(replacement.file);
    replacement.file = HFILE_ERROR;
  }
  // This also serves a commit that failed after its close: the file is already HFILE_ERROR, and
  // only the sibling remains to be removed.
  if (!replacement.sibling.empty()) {
    ::unlink(replacement.sibling.c_str());
    ForgetProcessFile(replacement.sibling);
  }
  replacement.sibling.clear();
}
