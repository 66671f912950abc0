#include "platform/kernel/process_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace {

// The record is a file of lines, appended to as files come and go; the last line about a path
// tells its state. Fields are separated by tabs, with tab, newline and backslash escaped:
//   +  device  inode  birth  path   a file was made (again: it was replaced by a rename)
//   -  path                    it is gone
//   R  path  name              it holds an unsaved result shown under name
//   r  path                    it no longer does
// Which file a name stood for: an inode number is soon given to a new file once the old one is
// gone, the time of its making (where the file system keeps it) tells the two apart.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::string birth;  // seconds.nanoseconds, empty where the file system keeps none

  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct statx info {};
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME | STATX_TYPE | STATX_UID,
              &info) != 0 ||
      !S_ISREG(info.stx_mode) || info.stx_uid != ::geteuid())
    return std::nullopt;
  FileIdentity identity;
  identity.device = (std::uint64_t{info.stx_dev_major} << 32) | info.stx_dev_minor;
  identity.inode = info.stx_ino;
  if (info.stx_mask & STATX_BTIME)
    identity.birth = std::to_string(info.stx_btime.tv_sec) + "." + std::to_string(info.stx_btime.tv_nsec);
  return identity;
}

struct FileEntry {
  FileIdentity identity;
  std::string documentName;  // non-empty: an unsaved result
};
using Entries = std::map<std::string, FileEntry>;

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\t') {
      fields.emplace_back();
    } else if (line[i] == '\\' && i + 1 < line.size()) {
      const char next = line[++i];
      fields.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    } else {
      fields.back() += line[i];
    }
  }
  return fields;
}

Entries Parse(const std::string& text) {
  Entries entries;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) break;  // a line cut short by the kill is no line
    const std::vector<std::string> f = Fields(text.substr(pos, end - pos));
    pos = end + 1;
    if (f[0] == "+" && f.size() == 5) {
      FileEntry& entry = entries[f[4]];
      entry.identity.device = std::strtoull(f[1].c_str(), nullptr, 10);
      entry.identity.inode = std::strtoull(f[2].c_str(), nullptr, 10);
      entry.identity.birth = f[3];
    } else if (f[0] == "-" && f.size() == 2) {
      entries.erase(f[1]);
    } else if (f[0] == "R" && f.size() == 3 && entries.count(f[1])) {
      entries[f[1]].documentName = f[2];
    } else if (f[0] == "r" && f.size() == 2 && entries.count(f[1])) {
      entries[f[1]].documentName.clear();
    }
  }
  return entries;
}

std::string AddedLine(const std::string& path, const FileEntry& entry) {
  return "+\t" + std::to_string(entry.identity.device) + "\t" + std::to_string(entry.identity.inode) + "\t" +
         entry.identity.birth + "\t" + Escaped(path) + "\n";
}

std::string EntriesText(const Entries& entries) {
  std::string text;
  for (const auto& [path, entry] : entries) {
    text += AddedLine(path, entry);
    if (!entry.documentName.empty())
      text += "R\t" + Escaped(path) + "\t" + Escaped(entry.documentName) + "\n";
  }
  return text;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// A folder of the user's own, which nobody else may write: records found there are this user's.
bool OwnFolder(const std::string& folder) {
  ::mkdir(folder.c_str(), 0700);
  struct stat info {};
  return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
         (info.st_mode & 0077) == 0;
}

// The folder of the records: in the user's runtime folder, else a folder of the user's own in
// the temporary folder; empty when neither can be had.
std::string RecordFolder() {
  std::string folder;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    folder = std::string(runtime) + "/quillon-files";
  } else {
    const char* tmp = std::getenv("TMPDIR");
    folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/quillon-files-" + std::to_string(::geteuid());
  }
  return OwnFolder(folder) ? folder : std::string();
}

// This process's record: made with the first file, removed when the last one is gone.
struct OwnRecord {
  int fd = -1;
  std::string path;
  Entries entries;
};
OwnRecord g_record;

bool OpenOwnRecord() {
  if (g_record.fd >= 0) return true;
  const std::string folder = RecordFolder();
  if (folder.empty()) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = folder + "/" + std::to_string(::getpid()) + "." + std::to_string(attempt);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    // Held until the process ends, however it ends: a record that can be locked is a gone one's.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    g_record.fd = fd;
    g_record.path = path;
    return true;
  }
  return false;
}

void Append(const std::string& line) {
  if (g_record.fd >= 0) WriteAll(g_record.fd, line);
}

void CloseOwnRecordWhenEmpty() {
  if (g_record.fd < 0 || !g_record.entries.empty()) return;
  ::unlink(g_record.path.c_str());
  ::close(g_record.fd);
  g_record.fd = -1;
  g_record.path.clear();
}

// Only files of the kinds the file calls make are removed, and only when they are still the
// file that was recorded and this user's: a name handed out again stays.
bool StillTheRecordedFile(const std::string& path, const FileEntry& entry) {
  const auto slash = path.rfind('/');
  const std::string leaf = path.substr(slash + 1);
  const bool temporary = leaf.size() > 5 && leaf.front() == '~' && leaf.ends_with(".TMP");
  const bool sibling = leaf.size() > 5 && leaf.front() == '.' && leaf.ends_with(".new");
  return (temporary || sibling) && IdentityOf(path) == entry.identity;
}

void AddEntry(const std::string& path, const FileEntry& entry) {
  g_record.entries[path] = entry;
  Append(AddedLine(path, entry));
  if (!entry.documentName.empty()) Append("R\t" + Escaped(path) + "\t" + Escaped(entry.documentName) + "\n");
}

// Goes through one gone process's record, which the caller has locked.
void CleanRecord(int fd, const std::string& path, const LeftoverChooser& choose) {
  Entries entries = Parse(ReadAll(fd));
  for (auto it = entries.begin(); it != entries.end();) {
    const auto& [file, entry] = *it;
    if (!StillTheRecordedFile(file, entry)) {
      it = entries.erase(it);
      continue;
    }
    LeftoverChoice choice = LeftoverChoice::kDiscard;
    if (!entry.documentName.empty())
      choice = choose ? choose(Leftover{file, entry.documentName}) : LeftoverChoice::kKeep;
    if (choice == LeftoverChoice::kKeep) {
      ++it;
      continue;
    }
    if (choice == LeftoverChoice::kClaim && OpenOwnRecord()) {
      AddEntry(file, entry);
    } else {
      ::unlink(file.c_str());
    }
    it = entries.erase(it);
  }
  if (entries.empty()) {
    ::unlink(path.c_str());
    return;
  }
  // What stays is written anew, so the record holds only the files still kept.
  if (::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0) WriteAll(fd, EntriesText(entries));
}

}  // namespace

void NoteProcessFile(const std::string& path) {
  const auto identity = IdentityOf(path);
  if (!identity || !OpenOwnRecord()) return;
  FileEntry entry{*identity, {}};
  if (const auto kept = g_record.entries.find(path); kept != g_record.entries.end())
    entry.documentName = kept->second.documentName;
  AddEntry(path, entry);
}

void ForgetProcessFile(const std::string& path) {
  if (!g_record.entries.erase(path)) return;
  Append("-\t" + Escaped(path) + "\n");
  CloseOwnRecordWhenEmpty();
}

bool IsProcessFile(const std::string& path) { return g_record.entries.count(path) != 0; }

void MarkUnsavedResult(const std::string& path, const std::string& documentName) {
  const auto kept = g_record.entries.find(path);
  if (kept == g_record.entries.end()) return;
  kept->second.documentName = documentName;
  Append(documentName.empty() ? "r\t" + Escaped(path) + "\n"
                              : "R\t" + Escaped(path) + "\t" + Escaped(documentName) + "\n");
}

void RemoveLeftoverFiles(const LeftoverChooser& choose) {
  const std::string folder = RecordFolder();
  if (folder.empty()) return;
  std::vector<std::string> records;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") records.push_back(folder + "/" + name);
    }
    ::closedir(dir);
  }
  for (const std::string& path : records) {
    if (path == g_record.path) continue;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // A record that stays locked is a running process's; one that is not ours is left alone.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      CleanRecord(fd, path, choose);
    ::close(fd);
  }
}
