// What a file holds, read from its header without loading pixels: the facts that the file
// information dialog shows, and ShowFileInfo, which finds the header reader by the extension.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/kernel/win_types.h"

struct FileFacts {
  std::string name;  // in capitals
  std::int64_t width = 0;
  std::int64_t height = 0;
  int xRes = 0;  // dots per inch; 0 when the file gives none
  int yRes = 0;
  std::uint64_t colours = 0;     // the number of possible colours
  std::string kindText;          // "(RGB)", "(Grau)", "(Palette)" or empty
  std::uint64_t bitmapSize = 0;  // bytes of image data in the program's terms
  std::string coding;            // how the file stores the pixels; empty where the kind says all
};

// What a header reader found: the facts, or the message to show instead (a text that may take
// the file name as its argument).
struct FactsReading {
  FileFacts facts;
  UINT message = 0;
};
using FactsReader = FactsReading (*)(const std::string& name);

// Reads the facts of the file named (the reader by the extension of the name in capitals); on
// failure shows the message, owned by owner, and returns nothing.
std::optional<FileFacts> ReadFileInfo(HWND owner, const std::string& name);

// ReadFileInfo, then the facts to the file information presenter. Nothing changes on disk.
void ShowFileInfo(HWND owner, const std::string& name);

// Who shows the facts: the file information dialog of the window layer, or the command-line
// tool's printer. Without one, ShowFileInfo only reports a file it cannot read.
using FileInfoPresenter = void (*)(HWND owner, const FileFacts& facts);
void SetFileInfoPresenter(FileInfoPresenter presenter);
