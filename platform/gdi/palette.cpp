#include "platform/gdi/palette.h"

#include <algorithm>
#include <array>

#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/system_palette.h"

namespace {

constexpr int kMaxEntries = 256;

PaletteForegroundTest g_foregroundTest = nullptr;

std::vector<COLORREF> EntryColors(std::span<const PALETTEENTRY> entries) {
  std::vector<COLORREF> colors(entries.size());
  std::transform(entries.begin(), entries.end(), colors.begin(), PaletteEntryColor);
  return colors;
}

bool RealizesInForeground(HDC dc) {
  if (dc->paletteBackground) return false;
  return dc->kind != DcKind::kWindow || !g_foregroundTest || g_foregroundTest(*dc->surface);
}

}  // namespace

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
  previous_ = std::move(translation_);
  translation_ = std::move(translation);
}

HPALETTE CreatePalette(const LOGPALETTE* logPalette) {
  if (!logPalette || logPalette->palVersion != kPaletteVersion) return nullptr;
  const int count = logPalette->palNumEntries;
  if (count < 1 || count > kMaxEntries) return nullptr;
  std::vector<PALETTEENTRY> entries(logPalette->palPalEntry, logPalette->palPalEntry + count);
  return AdoptObject(std::make_unique<LogicalPalette>(std::move(entries)));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground) {
  auto* logical = GdiObjectAs<LogicalPalette>(palette);
  if (!dc || !logical) return nullptr;
  dc->paletteBackground = forceBackground != FALSE;
  return SwapSelection(dc->palette, logical);
}

UINT RealizePalette(HDC dc) {
  if (!dc || !dc->caps.paletteDevice || dc->palette->isDefault()) return 0;
  LogicalPalette& palette = *dc->palette;
  SystemPalette& system = DisplaySystemPalette();
  std::vector<std::uint8_t> translation;
  std::vector<bool> recolored(palette.entries().size());
  if (RealizesInForeground(dc)) {
    SystemPalette::Realization realization = system.RealizeForeground(palette.entries());
    translation = std::move(realization.translation);
    recolored = std::move(realization.recolored);
  } else {
    translation = system.MapBackground(palette.entries());
  }
  UINT changed = 0;
  for (std::size_t j = 0; j < translation.size(); ++j) {
    const bool moved = palette.realized() && palette.translation()[j] != translation[j];
    if (recolored[j] || moved) ++changed;
  }
  palette.SetTranslation(std::move(translation));
  return changed;
}

int UpdateColors(HDC dc) {
  if (!dc) return FALSE;
  LogicalPalette& palette = *dc->palette;
  const auto& previous = palette.previousTranslation();
  if (dc->format != PixelFormat::kIndex8 || previous.empty()) return TRUE;
  std::array<std::uint8_t, SystemPalette::kSize> remap;
  for (int i = 0; i < SystemPalette::kSize; ++i)
    remap[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  for (std::size_t j = 0; j < previous.size(); ++j) remap[previous[j]] = palette.translation()[j];
  const RECT area = SurfaceClip(dc);
  for (int y = area.top; y < area.bottom; ++y) {
    std::uint8_t* row = dc->surface->Row(y);
    for (int x = area.left; x < area.right; ++x) row[x] = remap[row[x]];
  }
  palette.ForgetPreviousTranslation();
  return TRUE;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
  auto* logical = GdiObjectAs<LogicalPalette>(palette);
  if (!logical) return 0;
  return static_cast<UINT>(NearestColor(EntryColors(logical->entries()), color));
}

void SetPaletteForegroundTest(PaletteForegroundTest test) { g_foregroundTest = test; }

ColorTranslator& LogicalPalette::TranslatorFor(const std::vector<std::uint8_t>& systemIndices) {
  if (!translator_ || translatorIndices_ != systemIndices) {
    translator_ = std::make_unique<ColorTranslator>(EntryColors(entries_), systemIndices);
    translatorIndices_ = systemIndices;
  }
  return *translator_;
}

ColorTranslator& PaletteTranslator(HDC dc) {
  LogicalPalette& palette = *dc->palette;
  return palette.TranslatorFor(palette.realized() ? palette.translation()
                                                  : DisplaySystemPalette().MapBackground(palette.entries()));
}
