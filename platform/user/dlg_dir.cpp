// Directory lists: the files of the current directory that match DOS wildcards, its
// subdirectories and the drives, and DlgDirList and DlgDirSelect on top of them.
#include "platform/user/dlg_dir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/kernel/drives.h"
#include "platform/kernel/files.h"
#include "platform/kernel/text.h"
#include "platform/user/controls.h"
#include "platform/user/dialog_items.h"

namespace {

// getcwd fails when the directory has been removed or its path does not fit the buffer; the root
// stands in, so callers get an absolute path either way.
std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
}

bool HasWildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

// One part of a DOS name (the name or the extension) against its pattern: "*" takes any rest
// of the part, "?" one character or none at the part's end.
bool PartMatches(const std::u32string& pattern, const std::u32string& part) {
  // p and s walk the pattern and the part. starP remembers the latest "*" and starS where the text
  // after it was last tried. On a mismatch that star takes one more character and matching resumes
  // behind it: "*AB" against "AAB" first fails at the second A, then the star takes the first A
  // and "AB" fits.
  std::size_t p = 0;
  std::size_t s = 0;
  std::size_t starP = std::u32string::npos;
  std::size_t starS = 0;
  while (s < part.size()) {
    if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == part[s])) {
      ++p;
      ++s;
    } else if (p < pattern.size() && pattern[p] == U'*') {
      starP = p++;
      starS = s;
    } else if (starP != std::u32string::npos) {
      p = starP + 1;
      s = ++starS;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && (pattern[p] == U'*' || pattern[p] == U'?')) ++p;
  return p == pattern.size();
}

// Works on whole characters, not bytes, so that "?" stands for one accented letter too. The loop
// has no step of its own: DecodeUtf8 moves i past what it reads.
std::u32string Upper(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) out += AnsiUpperChar(DecodeUtf8(text, i));
  return out;
}

// A name against a DOS pattern, ignoring case: the name and the extension (after the last dot)
// are matched apart, so "*.PDF" wants the extension PDF and "*." a name without one.
bool NameMatches(std::string_view pattern, std::string_view name) {
  // A pattern without a dot is held against the whole name, dots included, so "*" matches "A.TXT".
  // "*.*" also matches a name without a dot, because its missing extension is empty and "*"
  // accepts that.
  const auto patternDot = pattern.rfind('.');
  if (patternDot == std::string_view::npos) return PartMatches(Upper(pattern), Upper(name));
  const auto nameDot = name.rfind('.');
  const std::string_view base = nameDot == std::string_view::npos ? name : name.substr(0, nameDot);
  const std::string_view ext =
      nameDot == std::string_view::npos ? std::string_view() : name.substr(nameDot + 1);
  return PartMatches(Upper(pattern.substr(0, patternDot)), Upper(base)) &&
         PartMatches(Upper(pattern.substr(patternDot + 1)), Upper(ext));
}

// False when the folder belongs to no drive, so such a folder gets a parent entry in
// DirectoryEntries.
bool IsDriveRoot(const std::string& folder) {
  const char drive = DriveOfPath(folder);
  const auto root = drive ? DriveFolder(drive) : std::nullopt;
  return root && *root == folder;
}

void SortByName(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return lstrcmpi(a, b) < 0; });
}

}  // namespace

// When the directory cannot be opened no files or subdirectories are found, but the parent entry
// and the drives are still added as asked.
std::vector<std::string> DirectoryEntries(std::string_view pattern, UINT attributes) {
  const std::string folder = CurrentDirectory();
  std::vector<std::string> files;
  std::vector<std::string> directories;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      // The parent entry is added by hand below, after sorting, which keeps it ahead of the other
      // directories.
      if (name == "." || name == "..") continue;
      // A leading dot, the Unix convention, stands in for the DOS hidden attribute.
      const bool hidden = name.front() == '.';
      if (hidden && !(attributes & DDL_HIDDEN)) continue;
      struct stat info {};
      // stat follows symbolic links, so a link to a directory is listed as a directory and a
      // dangling link is left out.
      if (stat((folder + "/" + name).c_str(), &info) != 0) continue;
      if (S_ISDIR(info.st_mode)) {
        // The pattern is not applied to directories: "*.TXT" still lists every subdirectory.
        // DDL_EXCLUSIVE keeps out plain files only.
        if (attributes & DDL_DIRECTORY) directories.push_back("[" + name + "]");
      } else if (S_ISREG(info.st_mode) && !(attributes & DDL_EXCLUSIVE) && NameMatches(pattern, name)) {
        files.push_back(name);
      }
    }
    closedir(dir);
  }
  SortByName(files);
  SortByName(directories);
  // As on DOS, a directory below a drive's root has its parent entry.
  if ((attributes & DDL_DIRECTORY) && !IsDriveRoot(folder)) directories.insert(directories.begin(), "[..]");
  std::vector<std::string> entries = files;
  entries.insert(entries.end(), directories.begin(), directories.end());
  if (attributes & DDL_DRIVES)
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      if (DriveFolder(letter))
        entries.push_back(std::string("[-") + static_cast<char>(letter - 'A' + 'a') + "-]");
  return entries;
}

BOOL DlgDirList(HWND dialog, std::string& pathPattern, int listId, int staticId, UINT attributes) {
  std::string asked = pathPattern.empty() ? std::string("*.*") : pathPattern;
  std::string directory = ".";
  std::string pattern = "*.*";
  const std::string resolved = ResolvePath(asked);
  struct stat info {};
  // A text without wildcards may name a directory or a file, and only the disk can tell. An
  // existing directory is taken whole with "*.*"; anything else is split at its last separator.
  if (!HasWildcards(asked) && stat(resolved.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    directory = asked;
  } else {
    const auto cut = asked.find_last_of("\\/:");
    if (cut != std::string::npos) {
      // The separator stays with the directory, so "C:*.TXT" gives "C:" and "*.TXT", and "\*.TXT"
      // gives "\" rather than an empty directory.
      directory = asked.substr(0, cut + 1);
      pattern = asked.substr(cut + 1);
    } else {
      pattern = asked;
    }
    if (pattern.empty()) pattern = "*.*";
  }
  const std::string folder = ResolvePath(directory);
  // chdir comes last in the condition, so a failure returns before the directory, the controls or
  // pathPattern have changed. The current directory belongs to the whole process, and the listing
  // below depends on it.
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || chdir(folder.c_str()) != 0) return FALSE;
  if (listId) {
    SendDlgItemMessage(dialog, listId, LB_RESETCONTENT, 0, 0);
    // The pointer is to a local string, good only while this message is being sent.
    SendDlgItemMessage(dialog, listId, LB_DIR, attributes, reinterpret_cast<LPARAM>(pattern.c_str()));
  }
  if (staticId) SetDlgItemText(dialog, staticId, CurrentDirectory());
  pathPattern = pattern;
  return TRUE;
}

BOOL DlgDirSelect(HWND dialog, std::string& path, int listId) {
  // A negative result means no selection; path has then been emptied.
  const LRESULT selected = SendDlgItemMessage(dialog, listId, LB_GETCURSEL, 0, 0);
  path.clear();
  if (selected < 0) return FALSE;
  std::string text;
  // Here LB_GETTEXT receives the address of a std::string, not of a character buffer.
  SendDlgItemMessage(dialog, listId, LB_GETTEXT, static_cast<WPARAM>(selected),
                     reinterpret_cast<LPARAM>(&text));
  // Drives are tested first because they also fit the bracket form of directories: "[-c-]" has
  // five characters and gives "c:".
  if (text.size() == 5 && text.compare(0, 2, "[-") == 0 && text.compare(3, 2, "-]") == 0) {
    path = std::string(1, text[2]) + ":";
    return TRUE;
  }
  // "[DATA]" becomes "DATA\", ready for a pattern to be appended and passed to DlgDirList.
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    path = text.substr(1, text.size() - 2) + "\\";
    return TRUE;
  }
  path = text;
  return FALSE;
}
