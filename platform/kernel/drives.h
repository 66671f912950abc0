// Drive letters: the [drives] section of WIN.INI maps letters to folders ("C=/"); without an
// entry for C, C: is the root folder.
#pragma once

#include <optional>
#include <string>

// The folder of drive letter (A..Z, either case), or nothing when the letter is not mapped.
std::optional<std::string> DriveFolder(char letter);
// The letter of the mapped drive whose folder holds path (the longest match), or 0.
char DriveOfPath(const std::string& absolutePath);
