// Files: the 16-bit file calls over POSIX descriptors, and the name resolution that lets DOS-style
// names (drive letters, backslashes, capitals) find POSIX files.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

// _lopen / OpenFile access modes.
constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_DELETE = 0x0200;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_EXIST = 0x4000;

// _llseek origins.
constexpr int FILE_BEGIN = 0;
constexpr int FILE_CURRENT = 1;
constexpr int FILE_END = 2;

struct OFSTRUCT {
  std::string szPathName;  // the resolved POSIX path
  int nErrCode = 0;        // errno of the failed call
};

// Resolves a name as the file calls do: drive letters through the [drives] mapping, backslash
// and slash as separators, relative names against the current directory, and each existing
// component matched exactly or else by the only entry equal to it ignoring letter case. A
// component that does not exist is kept as given (so a new file is created under that name).
std::string ResolvePath(std::string_view name);

HFILE _lopen(std::string_view path, UINT mode);
// Creates or truncates; the handle can be read as well as written.
HFILE _lcreat(std::string_view path, int attribute);
// Reads or writes up to count bytes; returns the count moved (short at the end of a file or
// when the disk is full), or HFILE_ERROR as UINT.
UINT _lread(HFILE file, void* buffer, UINT count);
UINT _lwrite(HFILE file, const void* buffer, UINT count);
// Returns the new position, or -1.
LONG _llseek(HFILE file, LONG offset, int origin);
// Returns 0, or HFILE_ERROR.
HFILE _lclose(HFILE file);

// OF_EXIST opens and closes again; OF_DELETE deletes; OF_CREATE creates; otherwise opens with the
// access mode. Fills info.szPathName with the resolved path. Returns HFILE_ERROR on failure, and
// for OF_EXIST and OF_DELETE a value that is neither 0 nor HFILE_ERROR on success.
HFILE OpenFile(std::string_view name, OFSTRUCT& info, UINT mode);

BOOL RemoveFile(std::string_view path);

// Replacing a file safely: the new contents go to a sibling in the target's folder, which is
// renamed onto the target only after a good close, so that a failure or a cancel leaves the old
// file exactly as it was and no partial file behind. The file replaced is respected: a target
// that is a symbolic link is written through, so the link stays and the file it points to gets
// the new contents; a file the user may not write (by its mode, or one that is not a regular
// file, a device say) is refused; a replaced file keeps its mode, and its owner and group where
// the system lets the new file take them.
struct Replacement {
  std::string target;  // resolved target path, symbolic links followed
  std::string sibling;
  HFILE file = HFILE_ERROR;
};
// Whether a file of that name may be replaced: TRUE when it does not exist (whether its folder
// takes a new file is another matter) or is a regular file the user may write.
BOOL MayReplace(std::string_view target);
// Creates the sibling (exclusively) and opens it for reading and writing; FALSE when the
// target may not be replaced or no sibling can be made.
BOOL BeginReplacement(std::string_view target, Replacement& replacement);
// Closes the sibling if still open and renames it onto the target, keeping an existing target's
// mode, owner and group. On failure the sibling is removed and the target is untouched.
BOOL CommitReplacement(Replacement& replacement);
// Closes and removes the sibling.
void AbandonReplacement(Replacement& replacement);
