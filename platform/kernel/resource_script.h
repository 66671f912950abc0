// The resource script: an RC-like UTF-8 text embedded in the program, holding the string table,
// menus, accelerator tables, dialog templates, icons and cursors.
//
//   STRINGTABLE
//   BEGIN
//     117, "Fehler beim Öffnen der Datei\n%s."
//   END
//
//   TrevantMenu MENU
//   BEGIN
//     POPUP "&Datei"
//     BEGIN
//       MENUITEM "&Öffnen...\bF3", 1500
//       MENUITEM SEPARATOR
//     END
//   END
//
//   TrevantAccel ACCELERATORS
//   BEGIN
//     VK_F3, 1500, VIRTKEY
//     VK_F3, 1800, VIRTKEY, ALT
//   END
//
//   WatchBox DIALOG 40, 40, 150, 64
//   STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME
//   CAPTION ""
//   BEGIN
//     CTEXT "", 1053, 5, 6, 140, 10
//     DEFPUSHBUTTON "Abbruch", 1050, 50, 44, 50, 14
//     CONTROL "", 1060, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, 5, 5, 20, 10
//   END
//
//   HelpCursor CURSOR 0, 0        // hot spot; ICON takes none
//   BEGIN
//     "KK.............................."   // one string per row, one character per pixel
//   END
//
// A resource name is a word or a number (a number n is stored as "#n", as the window layer names
// resources by number). Names are matched ignoring letter case. The script only records names of
// keys, styles and options (VK_F3, WS_TABSTOP, GRAYED): their values belong to the window layer,
// which resolves them when it loads the resource.
//
// Strings take the escapes \n \t \b (0x08, which right-aligns menu key texts) \\ \" and \xHH;
// "" inside a string is one quote. "//" starts a comment that runs to the end of the line.
//
// Wherever the script takes a number (a string's number, a command, a control id, a coordinate),
// it may write a name of the table of names instead: "DEFPUSHBUTTON "Abbruch", kWatchCancel, ...".
// The table is C++ that the program's code includes as it stands, one name a line:
//
//   inline constexpr int kWatchCancel = 1050;  // the button "Abbruch"
//
// (the type int, UINT or DWORD, the number decimal or 0x hexadecimal), besides blank and comment
// lines, #pragma once and #include. So a template and the code that addresses its controls read
// the same name and cannot disagree. An unknown name, a name defined twice or any other line is a
// fault of its line.
//
// Both texts may be put together from several files: a line #line 1 "resources/shell.rc" says that
// the next line is line 1 of that file, and faults name the file and its line.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A style or option expression "A | B | NOT C | 0x20": each term is a name or a number.
struct StyleTerm {
  std::string name;  // empty for a number
  long number = 0;
  bool negated = false;  // NOT: the term's bits are removed
};
using StyleExpression = std::vector<StyleTerm>;

struct MenuItemResource {
  std::string text;
  unsigned id = 0;
  bool separator = false;
  bool popup = false;
  std::vector<std::string> options;     // GRAYED, CHECKED, INACTIVE, MENUBARBREAK, MENUBREAK, HELP
  std::vector<MenuItemResource> items;  // a popup's items
};

struct MenuResource {
  std::vector<MenuItemResource> items;
};

struct AcceleratorResource {
  std::string keyName;  // VK_F1 and the like; empty when the key is a character or a number
  long keyCode = 0;     // the character ("a", "^C") or the number
  unsigned command = 0;
  std::vector<std::string> options;  // VIRTKEY, ASCII, ALT, SHIFT, CONTROL, NOINVERT
};

struct DialogItemResource {
  std::string statement;  // LTEXT, CTEXT, RTEXT, PUSHBUTTON, DEFPUSHBUTTON, CHECKBOX, ... or CONTROL
  std::string text;
  int id = 0;
  std::string className;             // CONTROL only
  StyleExpression style;             // the statement's own style terms (added to its defaults)
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units; ICON gives no size
};

struct DialogResource {
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  StyleExpression style;
  bool hasStyle = false;
  std::string caption;
  std::vector<DialogItemResource> items;
};

// An icon or cursor drawn as rows of characters, one per pixel (the window layer gives the
// characters their colours).
struct PixelArtResource {
  int hotX = 0, hotY = 0;
  std::vector<std::string> rows;
};

struct ResourceScript {
  std::map<unsigned, std::string> strings;
  // Keyed by the upper-cased name.
  std::map<std::string, MenuResource> menus;
  std::map<std::string, std::vector<AcceleratorResource>> accelerators;
  std::map<std::string, DialogResource> dialogs;
  std::map<std::string, PixelArtResource> icons;
  std::map<std::string, PixelArtResource> cursors;
};

class ResourceScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Name to number.
using ResourceNames = std::map<std::string, long, std::less<>>;

// Both throw ResourceScriptError with the line of the fault; the script and its names are the
// program's own, so a fault is a build defect that a test catches, not a user's error.
ResourceNames ParseResourceNames(std::string_view text);
ResourceScript ParseResourceScript(std::string_view text, const ResourceNames& names = {});

// The key under which a resource of that name is kept ("#n" for a number).
std::string ResourceKey(std::string_view name);

// Finds a named resource in one of the maps above; nullptr when there is none.
template <class T>
const T* FindResource(const std::map<std::string, T>& resources, std::string_view name) {
  const auto found = resources.find(ResourceKey(name));
  return found == resources.end() ? nullptr : &found->second;
}

// Makes script, with the table of names it uses, the resources of the program module, parsed once
// here. The platform knows no program: each program hands its script over at start-up, and until
// it does the module has no resources.
void SetModuleResourceScript(std::string_view script, std::string_view names);
// The parsed script of the program module.
const ResourceScript& ProgramResources();
