// The read-only information dialogs: the facts of a file ("FileInfoBox", from the Info buttons
// of the file dialogs), of the current image ("ImageInfoBox") and of the drives
// ("DiskInfoBox"). Each ends with OK (1) or Cancel (0), changes nothing but the length unit its
// size line cycles through, and quits the help when it closes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/kernel/win_types.h"

// Makes the file information dialog what ShowFileInfo presents; a start-up step of the shell.
void InstallFileInfoDialog();

// The current image's facts; nothing happens unless the image is complete.
void ImageInfoDialog(HWND owner);
void DiskInfoDialog(HWND owner);
// The program has no template "SystemInfoBox": the dialog cannot be made and nothing shows.
void SystemInfoDialog(HWND owner);

// One line of the drive list (kDriveLineText): drive letter, label (or kNoLabelText), the bytes
// used and free, and the share that is free in percent.
std::string DriveLine(char letter, const std::string& label, std::uint64_t totalBytes,
                      std::uint64_t freeBytes);

BOOL FILEINFODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IMAGEINFODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL DISKINFODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SYSTEMINFODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
