// The resource script: an RC-like UTF-8 text embedded in the program, holding the string table
// and (as the window layer needs them) menus, accelerators and dialog templates.
//
//   STRINGTABLE
//   BEGIN
//     117, "Fehler beim Öffnen der Datei\n%s."
//   END
//
// Strings take the escapes \n \t \b (0x08, which right-aligns menu key texts) \\ \" and \xHH;
// "" inside a string is one quote. "//" starts a comment that runs to the end of the line.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct ResourceScript {
  std::map<unsigned, std::string> strings;
};

class ResourceScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ResourceScriptError with the line of the fault; the script is the program's own, so a
// fault is a build defect that a test catches, not a user's error.
ResourceScript ParseResourceScript(std::string_view text);

// The parsed script of the program module (parsed once).
const ResourceScript& ProgramResources();
