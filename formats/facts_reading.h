// What a header reader gives: the facts of a file, read from its header without loading pixels,
// or the message to show instead.
#pragma once

#include <cstdint>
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
