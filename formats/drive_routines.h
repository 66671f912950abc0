// Directory and drive routines of the file dialogs and the information dialogs, on the DOS
// services of platform/dos. Drive numbers count from 1 = A; 0 is the current drive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

// "X:" selects drive X first and fails unless it is then current; the rest of the path, if
// any, becomes the current directory. 1 on success, 0 on failure.
int ChangeDirectory(std::string_view path);
// ChangeDirectory of the directory part of name.
int ChangeToDirectoryOf(std::string_view name);

// n = 0: the current drive's number (0 when the current directory lies on no drive). Otherwise
// n when drive n can be selected, else 0; the current drive and directory stay as they were.
int ValidDrive(int n);

// The volume label of drive n (0 current, 1 to 16), trailing blanks dropped; empty when the
// drive has none.
void GetVolumeLabel(std::string& buffer, int n);

// Size and free space of drive n (0 current, up to 26); 0 for a drive that does not exist.
std::uint64_t DiskTotalBytes(int n);
std::uint64_t DiskFreeBytes(int n);

// The length of a file, or -1 when it cannot be opened.
LONG GetFileSize(std::string_view name);
