/*
 * Splits and rebuilds file names as plain text, around one question: where the last separator
 * stands. FilePartStart answers it, and the extension routines look for a dot only from there on,
 * so dots in directory names don't count. The pattern-list routines first cut the text at its
 * first semicolon. Only the drive root test and the help file name ask the platform about drives
 * or folders.
 */
#include "formats/file_names.h"

#include "platform/kernel/drives.h"
#include "platform/kernel/module.h"
#include "platform/kernel/program_folders.h"
#include "platform/kernel/text.h"

namespace {

bool IsSeparator(char c) { return c == ':' || c == '\\' || c == '/'; }

std::size_t FilePartStart(std::string_view name) {
  // Runs backwards and returns the index just behind the separator: 7 for C:\DIR\A.PDF, 2 for
  // C:A.PDF, 0 for a bare name.
  for (std::size_t i = name.size(); i > 0; --i)
    if (IsSeparator(name[i - 1])) return i;
  return 0;
}

std::string_view FirstElement(std::string_view name) { return name.substr(0, name.find(';')); }

// Empty text counts as only dots too, which is how a missing file part is recognised.
bool OnlyDots(std::string_view text) { return text.find_first_not_of('.') == std::string_view::npos; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A character beyond ASCII counts as a letter; whether it is a small one, AnsiUpper tells.
bool HasLetters(std::string_view text) {
  // Where char is signed, a byte beyond ASCII is negative, so it must be cast before the
  // comparison with 0x80.
  for (const char c : text)
    if (AsciiLower(c) != AsciiUpper(c) || static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}
bool HasLowerCase(std::string_view text) { return AnsiUpper(text) != text; }

}  // namespace

int ReplaceExtension(std::string& name, std::string_view ext) {
  if (ext.size() >= 2 && ext[0] == '*' && ext[1] == '.') ext.remove_prefix(1);
  if (!ext.empty() && ext[0] == '.') ext.remove_prefix(1);
  const std::size_t start = FilePartStart(name);
  // Also catches an empty name, on which name.back() below would be undefined.
  if (start == name.size()) return 0;
  // "." and ".." are directory entries, not names with an empty extension.
  if (name.back() == '.' && (name.size() - 1 == start || name[name.size() - 2] == '.')) return 0;
  const std::size_t dot = name.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= start;
  // In scan.001 the old extension has no letters, so the whole file part decides and BMP is added
  // as bmp. This is a view into name, so the case must be settled before the erase below changes
  // the text.
  const std::string_view source =
      std::string_view(name).substr(hasExtension && HasLetters(name.substr(dot + 1)) ? dot + 1 : start);
  const bool lower = HasLowerCase(source);
  if (hasExtension) name.erase(dot);
  name += '.';
  for (const char c : ext) name += lower ? AsciiLower(c) : AsciiUpper(c);
  return 1;
}

std::size_t GetExtension(std::string& dest, std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot < FilePartStart(name)) {
    dest.clear();
    return name.size();
  }
  dest = name.substr(dot + 1);
  return dot + 1;
}

void AddDefaultExtension(std::string& name, std::string_view patterns) {
  const std::size_t start = FilePartStart(name);
  if (start == name.size() || name.find('.', start) != std::string::npos) return;
  const std::size_t dot = patterns.find('.');
  if (dot == std::string_view::npos) return;
  // For *.PDF;*.DIB the dot is at 1 and the semicolon at 5, so four characters are taken. Without
  // a semicolon the count is huge and substr stops at the end.
  name += patterns.substr(dot, patterns.find(';', dot) - dot);
}

std::size_t GetFileNamePart(std::string_view name) {
  const std::string_view first = FirstElement(name);
  const std::size_t start = FilePartStart(first);
  // For C:\DIR\.. this gives the full length, so GetDirectoryPart keeps the dots as part of the
  // directory.
  return OnlyDots(first.substr(start)) ? first.size() : start;
}

bool HasNoFileName(std::string_view name) {
  const std::string_view first = FirstElement(name);
  return OnlyDots(first.substr(FilePartStart(first)));
}

bool IsPlainName(std::string_view name) {
  const std::string_view first = FirstElement(name);
  return FilePartStart(first) == 0 && !OnlyDots(first);
}

std::string& GetDirectoryPart(std::string& dest, std::string_view name) {
  dest = name.substr(0, GetFileNamePart(name));
  if (dest.empty() || dest.back() == ':') {
    dest += '.';
  } else if (dest.size() >= 2 && (dest.back() == '\\' || dest.back() == '/') &&
             !IsSeparator(dest[dest.size() - 2])) {
    dest.pop_back();
  }
  return dest;
}

bool IsDriveRoot(std::string_view path) {
  const bool letter =
      !path.empty() && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  if (path.size() == 3 && letter && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) return true;
  if (path.empty() || path[0] != '/') return false;
  const std::string absolute(path);
  // A drive letter of 0 means no drive, and the path is then no root; otherwise it must equal the
  // drive's folder exactly.
  const char drive = DriveOfPath(absolute);
  return drive != 0 && DriveFolder(drive) == absolute;
}

bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

void StripTrailingSlash(std::string& name) {
  const std::size_t n = name.size();
  if (n >= 2 && (name[n - 1] == '\\' || name[n - 1] == '/') && !IsSeparator(name[n - 2])) name.pop_back();
}

char32_t UpperChar(char32_t c) { return AnsiUpperChar(c); }

void GetHelpFileName(std::string& buffer) {
  GetModuleFileName(ProgramInstance(), buffer);
  // Only the directory is exchanged; the program's file part stays, and its case later decides
  // between hlp and HLP.
  if (const std::string data = InstalledDataFolder(); !data.empty())
    buffer = data + "/" + buffer.substr(FilePartStart(buffer));
  ReplaceExtension(buffer, "HLP");
}
