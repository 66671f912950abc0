// What a header reader gives: the facts of a file, read from its header without loading pixels,
// or the message to show instead; and what the readers share to make them.
#pragma once

#include <cstdint>
#include <initializer_list>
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
};

// What a header reader found: the facts, or the message to show instead (a text that may take
// the file name as its argument).
struct FactsReading {
  FileFacts facts;
  UINT message = 0;
};
using FactsReader = FactsReading (*)(const std::string& name);

namespace facts_text {
constexpr UINT kOpenFailed = 117;  // "Fehler beim Öffnen der Datei\n%s."
constexpr UINT kReadFailed = 121;  // "Fehler beim Lesen von der Datei\n%s."
constexpr UINT kNoName = 152;
constexpr UINT kUnknownFormat = 154;
constexpr UINT kPalette = 169;
constexpr UINT kGray = 170;
constexpr UINT kRGB = 171;
constexpr UINT kNotTIFF = 550;
constexpr UINT kNoTIFFImages = 551;
constexpr UINT kTIFFUnreadable = 552;
}  // namespace facts_text

// A reading that ends with a message.
FactsReading FactsMessage(UINT message);
// The kind text of a string number (0: none).
std::string KindText(UINT textNumber);
// 2^n, and products of figures from a header, saturating instead of overflowing (a damaged
// header may hold anything); negative factors count as 0.
std::uint64_t PowerOfTwo(std::uint64_t n);
std::uint64_t FactProduct(std::initializer_list<std::int64_t> factors);
// A resolution in dots per inch as a fact: one that a 16-bit figure cannot hold is not given.
int FactResolution(std::uint64_t dpi);
