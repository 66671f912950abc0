// The files a process leaves behind when it is killed (power loss, a crash): its temporary files
// and the new files beside the targets of the saves that were running. Each process that has
// such files keeps a record of them in the user's runtime folder, locked while the process runs,
// so that the next start of the program tells whose they are and whether their process still
// runs, and removes those of its own user's processes that are gone; another user's files and a
// running copy's stay. A file marked as holding a result never saved is kept for the program to
// offer for recovery instead.
#pragma once

#include <functional>
#include <string>

// The file calls note what they create and remove (temporary files, the new files of a
// replacement); path is resolved.
void NoteProcessFile(const std::string& path);
void ForgetProcessFile(const std::string& path);
// Whether path is one of this process's noted files.
bool IsProcessFile(const std::string& path);

// Marks a noted file as holding a result that was never saved, under the document name the
// program showed it with; an empty name removes the mark.
void MarkUnsavedResult(const std::string& path, const std::string& documentName);

struct Leftover {
  std::string path;          // a temporary file holding a result never saved
  std::string documentName;  // the name the program showed it with
};
enum class LeftoverChoice {
  kKeep,     // stays for a later start
  kDiscard,  // removed
  kClaim     // becomes a file of this process, still marked
};
using LeftoverChooser = std::function<LeftoverChoice(const Leftover& leftover)>;

// Removes the leftovers of this user's processes that are gone. A file marked as an unsaved
// result goes to choose, or stays for a later start without one.
void RemoveLeftoverFiles(const LeftoverChooser& choose = nullptr);
