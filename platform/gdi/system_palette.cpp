/*
 * Shares out the 256 hardware entries between the fixed colours and one foreground palette. The
 * constructor marks the statics as in use; RealizeForeground releases and reclaims the entries
 * between them, and MapBackground and NearestInUse choose from whatever is marked at the time. A
 * background translation therefore fits only the foreground realised before it.
 */
#include "platform/gdi/system_palette.h"

#include "platform/gdi/color_match.h"

namespace {

// The 16 VGA colours split around the middle, and the four extra greys and tints, as the
// 256-colour Windows drivers arrange them: entry i and entry 255 - i are near complements.
constexpr std::array<COLORREF, SystemPalette::kStaticCount> kStaticColors = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

// Position k here belongs to position k in kStaticColors: 13 pairs RGB(255, 0, 0) with index 249.
constexpr std::array<std::uint8_t, SystemPalette::kStaticCount> kStaticIndices = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255,
};

}  // namespace

SystemPalette::SystemPalette() {
  for (int k = 0; k < kStaticCount; ++k) {
    colors_[kStaticIndices[static_cast<std::size_t>(k)]] = kStaticColors[static_cast<std::size_t>(k)];
    inUse_[kStaticIndices[static_cast<std::size_t>(k)]] = true;
  }
}

std::span<const COLORREF, SystemPalette::kStaticCount> SystemPalette::StaticColors() { return kStaticColors; }

std::span<const std::uint8_t, SystemPalette::kStaticCount> SystemPalette::StaticIndices() {
  return kStaticIndices;
}

SystemPalette::Realization SystemPalette::RealizeForeground(std::span<const PALETTEENTRY> entries) {
  // Only the claim is dropped and the colour stays, so realising the same palette again finds its
  // colours in place and leaves the generation alone.
  for (int i = kLowStatics; i < kHighStatics; ++i) inUse_[static_cast<std::size_t>(i)] = false;
  Realization result;
  result.translation.resize(entries.size());
  result.recolored.resize(entries.size());
  int nextFree = kLowStatics;
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const COLORREF color = PaletteEntryColor(entries[j]);
    int index = -1;
    for (int i = 0; i < kSize && index < 0; ++i) {
      // Repeated colours share one entry: RGB(255, 0, 0) followed by two copies of a colour not
      // yet in use becomes 249, 10, 10.
      if (inUse_[static_cast<std::size_t>(i)] && colors_[static_cast<std::size_t>(i)] == color) index = i;
    }
    if (index < 0 && nextFree < kHighStatics) {
      index = nextFree++;
      auto& slot = colors_[static_cast<std::size_t>(index)];
      if (slot != color) {
        slot = color;
        result.recolored[j] = true;
        ++generation_;
      }
      inUse_[static_cast<std::size_t>(index)] = true;
    }
    // Reached once all 236 free entries are taken; the search also covers those just claimed.
    if (index < 0) index = NearestInUse(color);
    result.translation[j] = static_cast<std::uint8_t>(index);
  }
  return result;
}

std::vector<std::uint8_t> SystemPalette::MapBackground(std::span<const PALETTEENTRY> entries) const {
  std::vector<std::uint8_t> translation(entries.size());
  for (std::size_t j = 0; j < entries.size(); ++j) {
    translation[j] = static_cast<std::uint8_t>(NearestInUse(PaletteEntryColor(entries[j])));
  }
  return translation;
}

// Packs the entries in use into a dense list for NearestColor and turns the position it returns
// back into a system index. The list is never empty, because the statics stay in use.
int SystemPalette::NearestInUse(COLORREF color) const {
  std::array<COLORREF, kSize> candidates;
  std::array<std::uint8_t, kSize> indices;
  std::size_t count = 0;
  for (int i = 0; i < kSize; ++i) {
    if (!inUse_[static_cast<std::size_t>(i)]) continue;
    candidates[count] = colors_[static_cast<std::size_t>(i)];
    indices[count++] = static_cast<std::uint8_t>(i);
  }
  return indices[static_cast<std::size_t>(NearestColor(std::span(candidates.data(), count), color))];
}

std::uint8_t StaticIndexForColor(COLORREF color) {
  const int nearest = NearestColor(SystemPalette::StaticColors(), color);
  // The position among the 20 statics is not yet a system index: 19 becomes 255.
  return SystemPalette::StaticIndices()[static_cast<std::size_t>(nearest)];
}
