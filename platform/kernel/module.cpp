#include "platform/kernel/module.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/kernel/text.h"

struct HINSTANCE__ {};

int GetModuleFileName(HINSTANCE /*instance*/, std::string& path) {
  if (const char* configured = std::getenv("QUILLON_MODULE_PATH"); configured && *configured) {
    path = configured;
  } else {
    std::vector<char> buffer(PATH_MAX + 1, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), PATH_MAX);
    path = n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : "quillon";
  }
  return static_cast<int>(Utf8Length(path));
}

HINSTANCE ProgramInstance() {
  static HINSTANCE__ instance;
  return &instance;
}

std::string InstalledDataFolder() {
  std::string path;
  GetModuleFileName(ProgramInstance(), path);
  const auto cut = path.rfind('/');
  if (cut == std::string::npos) return {};
  const std::string folder = path.substr(0, cut);
  const auto parent = folder.rfind('/');
  if (parent == std::string::npos || folder.substr(parent + 1) != "bin") return {};
  const std::string data = folder.substr(0, parent) + "/share/quillon";
  struct stat info {};
  return ::stat(data.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? data : std::string();
}

std::string UserConfigFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return std::string(config) + "/quillon";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/quillon";
}
