/*
 * Holds a palette's wanted colours together with the system indices they were last mapped to.
 * CreatePalette copies the caller's entries, RealizePalette stores each new mapping through
 * SetTranslation, and UpdateColors later reads the mapping before it.
 */
#include "platform/gdi/logical_palette.h"

#include <algorithm>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/system_palette.h"

namespace {

constexpr int kMaxEntries = 256;

std::vector<COLORREF> EntryColors(std::span<const PALETTEENTRY> entries) {
  std::vector<COLORREF> colors(entries.size());
  std::transform(entries.begin(), entries.end(), colors.begin(), PaletteEntryColor);
  return colors;
}

}  // namespace

// Entries and translation follow the same order of static colours, so entry j sits at static index
// j of the list. The palette therefore counts as realized from the start.
std::unique_ptr<LogicalPalette> LogicalPalette::MakeDefault() {
  std::vector<PALETTEENTRY> entries;
  for (COLORREF color : SystemPalette::StaticColors()) {
    entries.push_back(PALETTEENTRY{GetRValue(color), GetGValue(color), GetBValue(color), 0});
  }
  auto palette = std::make_unique<LogicalPalette>(std::move(entries));
  palette->isDefault_ = true;
  const auto indices = SystemPalette::StaticIndices();
  palette->translation_.assign(indices.begin(), indices.end());
  return palette;
}

void LogicalPalette::SetTranslation(std::vector<std::uint8_t> translation) {
  // The old mapping must move out before it is overwritten. After a first realisation it is empty,
  // which tells UpdateColors there is nothing to remap.
  previous_ = std::move(translation_);
  translation_ = std::move(translation);
}

ColorTranslator& LogicalPalette::TranslatorFor(const std::vector<std::uint8_t>& systemIndices) {
  // The indices alone serve as the key because the entries never change after construction. A call
  // with other indices destroys the translator that earlier references point to.
  if (!translator_ || translatorIndices_ != systemIndices) {
    translator_ = std::make_unique<ColorTranslator>(EntryColors(entries_), systemIndices);
    translatorIndices_ = systemIndices;
  }
  return *translator_;
}

HPALETTE CreatePalette(const LOGPALETTE* logPalette) {
  if (!logPalette || logPalette->palVersion != kPaletteVersion) return nullptr;
  const int count = logPalette->palNumEntries;
  if (count < 1 || count > kMaxEntries) return nullptr;
  // The array is declared with one element, but the caller's block must hold palNumEntries of
  // them.
  std::vector<PALETTEENTRY> entries(logPalette->palPalEntry, logPalette->palPalEntry + count);
  return AdoptObject(std::make_unique<LogicalPalette>(std::move(entries)));
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
  auto* logical = GdiObjectAs<LogicalPalette>(palette, "GetNearestPaletteIndex");
  if (!logical) return 0;
  return static_cast<UINT>(NearestColor(EntryColors(logical->entries()), color));
}
