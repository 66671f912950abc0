#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "platform/kernel/format_text.h"

namespace {

std::string LockFolder() {
  for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"})
    if (const char* folder = std::getenv(variable); folder && *folder) return folder;
  return "/tmp";
}

// FNV-1a: a short name that stands for a path of any length.
std::uint64_t PathHash(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

std::string InstanceLockPath(const std::string& settingsFile) {
  const std::uint64_t hash = PathHash(settingsFile);
  return LockFolder() + "/quillon-" +
         FormatText("%08x%08x", static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(hash)) +
         ".lock";
}

HINSTANCE TakeInstanceLock(const std::string& settingsFile) {
  const int fd = ::open(InstanceLockPath(settingsFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Without a lock file there is no way to know of another copy; this one runs.
  if (fd < 0) return nullptr;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return nullptr;  // held until the process ends
  const bool busy = errno == EWOULDBLOCK;
  ::close(fd);
  // The running copy's instance is not known here; any handle but null says that it runs.
  return busy ? reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(1)) : nullptr;
}
