/*
 * Maps drive letters to folders through the "drives" section of the ini file, and absolute paths
 * back to letters.
 */
#include "platform/kernel/drives.h"

#include "platform/kernel/ini_file.h"

std::optional<std::string> DriveFolder(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  std::string folder = IniFileValue(WinIniPath(), "drives", std::string(1, letter)).value_or("");
  // Without a setting, C stands for the root and the other letters name no drive.
  if (folder.empty()) return letter == 'C' ? std::optional<std::string>(std::in_place, 1, '/') : std::nullopt;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

char DriveOfPath(const std::string& absolutePath) {
  char best = 0;
  std::size_t bestLength = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const auto folder = DriveFolder(letter);
    if (!folder) continue;
    // The character after the folder must be a slash, so /data does not claim /database/x.
    const bool inside = *folder == "/" || absolutePath == *folder ||
                        (absolutePath.compare(0, folder->size(), *folder) == 0 &&
                         absolutePath.size() > folder->size() && absolutePath[folder->size()] == '/');
    // The longest folder wins, so D at /data beats C at / for /data/x; on equal lengths the
    // earlier letter stays.
    if (inside && (best == 0 || folder->size() > bestLength)) {
      best = letter;
      bestLength = folder->size();
    }
  }
  return best;
}
