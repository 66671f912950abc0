/*
 * Works out folder paths from the program's own path and from the environment; neither function
 * creates a folder, and just the data folder is checked to exist.
 */
#include "platform/kernel/program_folders.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/kernel/module.h"

std::string InstalledDataFolder() {
  std::string path;
  GetModuleFileName(ProgramInstance(), path);
  const auto cut = path.rfind('/');
  if (cut == std::string::npos) return {};
  const std::string folder = path.substr(0, cut);
  const auto parent = folder.rfind('/');
  if (parent == std::string::npos || folder.substr(parent + 1) != "bin") return {};
  // A program at /usr/bin/quillon has the folder /usr/bin, which gives /usr/share/quillon here.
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
