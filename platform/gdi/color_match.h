// Nearest-colour matching, the way the palette device maps a colour it does not hold.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/color.h"

// The index of the candidate nearest to color (least squared distance in red, green and blue;
// the lowest index on ties); -1 without candidates.
int NearestColor(std::span<const COLORREF> candidates, COLORREF color);

// Maps colours onto a fixed set of candidates, each standing for an output value (a system
// palette index), by the rule of NearestColor. Made for images: it remembers what it found, and
// once many colours have been asked for it searches only the candidates that can be nearest in
// the colour's part of the colour cube.
class ColorTranslator {
 public:
  ColorTranslator(std::vector<COLORREF> candidates, std::vector<std::uint8_t> outputs);
  ~ColorTranslator();

  std::uint8_t Map(COLORREF color);

 private:
  struct Cache;
  struct Cells;

  int Search(COLORREF color);

  std::vector<COLORREF> candidates_;
  std::vector<std::uint8_t> outputs_;
  std::unique_ptr<Cache> cache_;
  std::unique_ptr<Cells> cells_;
  int searches_ = 0;
};
