/*
 * Takes the program's path from the environment or else from the link /proc/self/exe, and uses the
 * address of one static object as the instance handle.
 */
#include "platform/kernel/module.h"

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
    // readlink adds no terminator, so n alone marks the end of the path.
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), PATH_MAX);
    path = n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : "quillon";
  }
  return static_cast<int>(Utf8Length(path));
}

HINSTANCE ProgramInstance() {
  static HINSTANCE__ instance;
  return &instance;
}
