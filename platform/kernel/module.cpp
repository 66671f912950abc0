#include "platform/kernel/module.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/kernel/text.h"

struct HINSTANCE__ {
  std::string name;  // empty for the program
  std::vector<ModuleExport> exports;
  int loads = 0;
};

namespace {

std::vector<std::unique_ptr<HINSTANCE__>>& Libraries() {
  static std::vector<std::unique_ptr<HINSTANCE__>> libraries;
  return libraries;
}

// "CUPS" of "CUPS.drv" or "/usr/lib/CUPS.DRV".
std::string_view ModuleName(std::string_view fileName) {
  const auto slash = fileName.find_last_of("/\\:");
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  const auto dot = fileName.rfind('.');
  return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

HINSTANCE__* FindLibrary(std::string_view fileName) {
  const std::string_view name = ModuleName(fileName);
  for (const auto& library : Libraries())
    if (lstrcmpi(library->name, name) == 0) return library.get();
  return nullptr;
}

bool IsLibrary(HINSTANCE module) {
  for (const auto& library : Libraries())
    if (library.get() == module) return true;
  return false;
}

}  // namespace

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

void RegisterLibraryModule(std::string_view name, std::vector<ModuleExport> exports) {
  HINSTANCE__* library = FindLibrary(name);
  if (!library) {
    Libraries().push_back(std::make_unique<HINSTANCE__>());
    library = Libraries().back().get();
    library->name = std::string(ModuleName(name));
  }
  library->exports = std::move(exports);
}

HINSTANCE LoadLibrary(std::string_view fileName) {
  HINSTANCE__* library = FindLibrary(fileName);
  if (library) ++library->loads;
  return library;
}

HINSTANCE GetModuleHandle(std::string_view name) {
  HINSTANCE__* library = FindLibrary(name);
  return library && library->loads > 0 ? library : nullptr;
}

FARPROC GetProcAddress(HINSTANCE module, std::string_view procedureName) {
  if (!IsLibrary(module)) return nullptr;
  for (const ModuleExport& entry : module->exports)
    if (entry.name == procedureName) return entry.procedure;
  return nullptr;
}

void FreeLibrary(HINSTANCE module) {
  if (IsLibrary(module) && module->loads > 0) --module->loads;
}
