#include "platform/kernel/module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/kernel/debug_print.h"
#include "platform/kernel/text.h"

struct HINSTANCE__ {
  std::string name;  // empty for the program
  std::vector<ModuleExport> exports;
  void* file = nullptr;  // the loaded shared library of a library that is not registered
  int loads = 0;
};

namespace {

std::vector<std::unique_ptr<HINSTANCE__>>& Libraries() {
  static std::vector<std::unique_ptr<HINSTANCE__>> libraries;
  return libraries;
}

// "CUPS.drv" of "/usr/lib/CUPS.drv", and "CUPS" of that.
std::string_view LastComponent(std::string_view fileName) {
  const auto slash = fileName.find_last_of("/\\:");
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  return fileName;
}

std::string_view ModuleName(std::string_view fileName) {
  fileName = LastComponent(fileName);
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

// The folder of the running program's file, whatever $QUILLON_MODULE_PATH says.
std::string ProgramFileFolder() {
  std::vector<char> buffer(PATH_MAX + 1, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), PATH_MAX);
  if (n <= 0) return ".";
  const std::string path(buffer.data(), static_cast<std::size_t>(n));
  const auto cut = path.rfind('/');
  return cut == std::string::npos ? "." : path.substr(0, cut);
}

// The shared library of that file name in the program's library folder; nullptr, traced, when
// there is none or it does not load. Every symbol is bound at once, so that a library that asks
// for what the program lacks fails here rather than at a call.
void* OpenLibraryFile(std::string_view fileName) {
  std::string file(LastComponent(fileName));
  for (char& c : file)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const std::string folder = ProgramFileFolder();
  const std::string prefix = folder.substr(0, folder.rfind('/'));
  for (const std::string& candidate : {folder + "/" + file, prefix + "/lib/quillon/" + file}) {
    if (::access(candidate.c_str(), F_OK) != 0) continue;
    if (void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    const char* error = ::dlerror();
    DebugPrint("LoadLibrary: %s\n", std::string(error ? error : candidate));
    return nullptr;
  }
  DebugPrint("LoadLibrary: no %s in %s\n", file, folder);
  return nullptr;
}

}  // namespace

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
  if (!library) {
    void* file = OpenLibraryFile(fileName);
    if (!file) return nullptr;
    Libraries().push_back(std::make_unique<HINSTANCE__>());
    library = Libraries().back().get();
    library->name = std::string(ModuleName(fileName));
    library->file = file;
  }
  ++library->loads;
  return library;
}

HINSTANCE GetModuleHandle(std::string_view name) {
  HINSTANCE__* library = FindLibrary(name);
  return library && library->loads > 0 ? library : nullptr;
}

FARPROC GetProcAddress(HINSTANCE module, std::string_view procedureName) {
  if (!IsLibrary(module)) return nullptr;
  if (module->file) {
    // dlsym hands out an object pointer; a procedure's address is what it holds.
    void* symbol = ::dlsym(module->file, std::string(procedureName).c_str());
    FARPROC procedure = nullptr;
    static_assert(sizeof symbol == sizeof procedure);
    std::memcpy(&procedure, &symbol, sizeof procedure);
    return procedure;
  }
  for (const ModuleExport& entry : module->exports)
    if (entry.name == procedureName) return entry.procedure;
  return nullptr;
}

void FreeLibrary(HINSTANCE module) {
  if (IsLibrary(module) && module->loads > 0) --module->loads;
}
