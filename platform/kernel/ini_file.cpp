#include "platform/kernel/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <list>
#include <unordered_map>

#include "platform/kernel/program_folders.h"
#include "platform/kernel/text.h"

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

bool operator==(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// What tells that a file changed: another inode (a file renamed over it, as our own writer and
// most editors do), another size, or another modification or change time.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

// A modification in the same timestamp tick as our read, but after it, leaves the stamp as it
// was when the size stays too. Such a stamp proves nothing, and the file is read again at the
// next lookup. File times come from the kernel's coarse clock, truncated to what the file system
// keeps: a time without sub-millisecond digits is taken to come from a file system that keeps
// whole seconds (FAT keeps two), so it counts as recent for two seconds.
bool ModifiedTooRecently(const timespec& modified, const timespec& readStart) {
  const bool fine = modified.tv_nsec % 1000000 != 0;
  const std::int64_t slack = fine ? 0 : 2'000'000'000;
  const auto ns = [](const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  return ns(modified) + slack >= ns(readStart);
}

// One file's contents, indexed by section and key in capitals (the readers match both ignoring
// letter case); the first occurrence of a key in a section counts, also across repeated sections.
struct ParsedFile {
  std::string path;
  FileStamp stamp;
  bool recent = false;
  std::string contents;
  std::unordered_map<std::string, std::unordered_map<std::string, std::string_view>> sections;
};

void Parse(ParsedFile& file) {
  file.sections.clear();
  const std::string_view contents = file.contents;
  std::unordered_map<std::string, std::string_view>* section = nullptr;
  std::size_t pos = 0;
  while (pos <= contents.size()) {
    std::size_t end = contents.find('\n', pos);
    if (end == std::string_view::npos) end = contents.size();
    const std::string_view line = Trim(contents.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const auto close = line.find(']');
      const std::string_view name =
          Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
      section = &file.sections[AnsiUpper(name)];
      continue;
    }
    if (!section) continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    section->try_emplace(AnsiUpper(Trim(line.substr(0, eq))), Trim(line.substr(eq + 1)));
  }
}

bool ReadWhole(int fd, std::size_t size, std::string& contents) {
  contents.resize(size);
  std::size_t done = 0;
  for (;;) {
    if (done == contents.size()) contents.resize(contents.size() + 4096);  // the file grew
    const ssize_t n = ::read(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  contents.resize(done);
  return true;
}

// The files read lately, the most recent first. A handful is what the program uses at a time
// (its settings file, WIN.INI, the scan parameter file being loaded).
constexpr std::size_t kKeptFiles = 8;
std::list<ParsedFile> g_files;

// The file's parsed contents as they are on disk now, read only when the file changed since it
// was last read; nothing when it cannot be read.
const ParsedFile* CurrentFile(const std::string& path) {
  auto kept = g_files.begin();
  while (kept != g_files.end() && kept->path != path) ++kept;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    if (kept != g_files.end()) g_files.erase(kept);
    return nullptr;
  }
  if (kept != g_files.end()) {
    g_files.splice(g_files.begin(), g_files, kept);
    if (!kept->recent && kept->stamp == StampOf(info)) return &*kept;
  }

  timespec readStart{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &readStart);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // Parsed in its place: the index points into the contents, which must not move afterwards.
  if (kept == g_files.end()) {
    g_files.emplace_front();
    if (g_files.size() > kKeptFiles) g_files.pop_back();
  }
  ParsedFile& file = g_files.front();
  file.path = path;
  const bool good =
      ::fstat(fd, &info) == 0 && ReadWhole(fd, static_cast<std::size_t>(info.st_size), file.contents);
  ::close(fd);
  if (!good) {
    g_files.pop_front();
    return nullptr;
  }
  file.stamp = StampOf(info);
  file.recent = ModifiedTooRecently(info.st_mtim, readStart) || ModifiedTooRecently(info.st_ctim, readStart);
  Parse(file);
  return &file;
}

}  // namespace

std::string WinIniPath() {
  if (const char* path = std::getenv("QUILLON_WININI"); path && *path) return path;
  return UserConfigFolder() + "/win.ini";
}

std::optional<std::string> IniFileValue(const std::string& path, std::string_view section,
                                        std::string_view key) {
  const ParsedFile* file = CurrentFile(path);
  if (!file) return std::nullopt;
  const auto found = file->sections.find(AnsiUpper(section));
  if (found == file->sections.end()) return std::nullopt;
  const auto value = found->second.find(AnsiUpper(key));
  if (value == found->second.end()) return std::nullopt;
  return std::string(value->second);
}

void ForgetIniFile(const std::string& path) {
  std::erase_if(g_files, [&](const ParsedFile& file) { return file.path == path; });
}

int IniInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = (value * 10 + static_cast<std::uint32_t>(c - '0')) & 0xFFFF;
  }
  if (negative) value = (0x10000 - value) & 0xFFFF;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}
