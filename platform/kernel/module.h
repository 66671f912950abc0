// The program module, and the library modules a program loads by name. Its path gives the
// settings and help file names; a library is a printer's driver ("CUPS.DRV"): a shared library of
// the program's library folder, loaded when it is first asked for, or one that a program (a test)
// registers with the procedures it exports.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/win_types.h"

// The program's full path: $QUILLON_MODULE_PATH if set (tests give each run its own), else the
// running executable. Returns its length in characters.
int GetModuleFileName(HINSTANCE instance, std::string& path);

// The instance handle of the program.
HINSTANCE ProgramInstance();

// A procedure as GetProcAddress hands it out; the caller casts it to the procedure's own type.
using FARPROC = void (*)();

struct ModuleExport {
  std::string name;  // matched exactly, as exported names are
  FARPROC procedure = nullptr;
};

// Makes a library known under its module name (a file name without folder and extension, matched
// ignoring letter case). Registering a name again replaces its exports; handles stay valid. A
// registered library stands before a file of that name.
void RegisterLibraryModule(std::string_view name, std::vector<ModuleExport> exports);
// Loads the library that a file name ("CUPS.drv", "/any/folder/CUPS.DRV") names by its module
// name and counts the load. A library that is not registered is the file of that name, in lower
// case, in the program's library folder: the running program's own folder, else, for an installed
// copy, ../lib/quillon from it. A folder in the name is not searched, so a name from a settings
// file only chooses among the libraries installed with the program. The file's exports are its
// dynamic symbols; it stays mapped once loaded (a print system's client library is not made to be
// unloaded), its count telling whether it is loaded. nullptr when no library of that name is known
// or the file could not be loaded, which the trace names (the 16-bit interface gave a value below
// 32 then).
HINSTANCE LoadLibrary(std::string_view fileName);
// The handle of a library that is loaded now (by its module name, or a file name), else nullptr.
HINSTANCE GetModuleHandle(std::string_view name);
// The exported procedure of that name, nullptr when the module has none.
FARPROC GetProcAddress(HINSTANCE module, std::string_view procedureName);
// Undoes one LoadLibrary.
void FreeLibrary(HINSTANCE module);
