// The hardware palette of the 256-colour display: 20 static colours that never change (indices
// 0-9 and 246-255) and 236 entries that the foreground palette claims. The presenter turns
// indexed surfaces into screen colours through it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/palette_entry.h"

class SystemPalette {
 public:
  static constexpr int kSize = 256;
  static constexpr int kStaticCount = 20;
  static constexpr int kLowStatics = 10;    // indices 0-9
  static constexpr int kHighStatics = 246;  // indices 246-255

  // Statics in place; the free entries black and unclaimed.
  SystemPalette();

  // The static colours in index order (0-9, then 246-255) and their indices.
  static std::span<const COLORREF, kStaticCount> StaticColors();
  static std::span<const std::uint8_t, kStaticCount> StaticIndices();

  COLORREF Color(int index) const { return colors_[static_cast<std::size_t>(index)]; }
  std::span<const COLORREF, kSize> Colors() const { return colors_; }
  // Statics and the entries claimed by the current foreground palette.
  bool InUse(int index) const { return inUse_[static_cast<std::size_t>(index)]; }
  // Counts every change of an entry's colour, so that a presenter knows when to look again.
  std::uint64_t Generation() const { return generation_; }

  // The system index of each logical entry when a palette is realised, and which of them gave
  // a system entry a new colour.
  struct Realization {
    std::vector<std::uint8_t> translation;
    std::vector<bool> recolored;
  };
  // Foreground: the previous foreground palette's entries are given up; each logical entry then
  // takes a static or already-taken entry of exactly its colour, else the next free entry in
  // index order, else the nearest entry in use.
  Realization RealizeForeground(std::span<const PALETTEENTRY> entries);
  // Background: every logical entry maps to the nearest entry in use; nothing changes.
  std::vector<std::uint8_t> MapBackground(std::span<const PALETTEENTRY> entries) const;

  // The entry in use nearest to a colour (lowest index on ties).
  int NearestInUse(COLORREF color) const;

 private:
  std::array<COLORREF, kSize> colors_{};
  std::array<bool, kSize> inUse_{};
  std::uint64_t generation_ = 0;
};

// Logical colours of pens, brushes and text on the palette device: the nearest static colour.
std::uint8_t StaticIndexForColor(COLORREF color);
