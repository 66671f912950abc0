/*
 * Ties a DC's logical palette to the display's system palette. SelectPalette only records the
 * choice; RealizePalette computes the entries' system indices, and UpdateColors then rewrites
 * pixels drawn under the previous indices.
 */
#include "platform/gdi/palette.h"

#include <array>

#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/system_palette.h"

namespace {

PaletteForegroundTest g_foregroundTest = nullptr;

// A forced background wins over everything else. Only window DCs consult the test, and without one
// they count as foreground.
bool RealizesInForeground(HDC dc) {
  if (dc->paletteBackground) return false;
  return dc->kind != DcKind::kWindow || !g_foregroundTest || g_foregroundTest(*dc->surface);
}

}  // namespace

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground) {
  auto* logical = GdiObjectAs<LogicalPalette>(palette, "SelectPalette");
  // Both handles are checked before the DC changes, so a failed call leaves its palette and
  // background flag alone.
  if (!LiveDC(dc, "SelectPalette") || !logical) return nullptr;
  dc->paletteBackground = forceBackground != FALSE;
  return SwapSelection(dc->palette, logical);
}

UINT RealizePalette(HDC dc) {
  if (!LiveDC(dc, "RealizePalette") || !dc->caps.paletteDevice || dc->palette->isDefault()) return 0;
  LogicalPalette& palette = *dc->palette;
  SystemPalette& system = DisplaySystemPalette();
  std::vector<std::uint8_t> translation;
  // Stays all false on the background path, so the count below then depends on moved entries
  // alone.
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
    // This must run before SetTranslation replaces the old indices. The realized() test keeps a
    // first realisation from indexing an empty translation, and an entry both recoloured and moved
    // counts once.
    const bool moved = palette.realized() && palette.translation()[j] != translation[j];
    if (recolored[j] || moved) ++changed;
  }
  palette.SetTranslation(std::move(translation));
  return changed;
}

int UpdateColors(HDC dc) {
  if (!LiveDC(dc, "UpdateColors")) return FALSE;
  LogicalPalette& palette = *dc->palette;
  const auto& previous = palette.previousTranslation();
  if (dc->format != PixelFormat::kIndex8 || previous.empty()) return TRUE;
  // The table starts as the identity so that indices the palette did not use keep their value. If
  // the previous indices were {10, 11} and are now {12, 11}, only pixels of 10 change. One lookup
  // per pixel also lets two indices swap without mixing.
  std::array<std::uint8_t, SystemPalette::kSize> remap;
  for (int i = 0; i < SystemPalette::kSize; ++i)
    remap[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  for (std::size_t j = 0; j < previous.size(); ++j) remap[previous[j]] = palette.translation()[j];
  const RECT area = SurfaceClip(dc);
  for (int y = area.top; y < area.bottom; ++y) {
    std::uint8_t* row = dc->surface->Row(y);
    for (int x = area.left; x < area.right; ++x) row[x] = remap[row[x]];
  }
  // A second call would otherwise remap pixels that already hold the new indices.
  palette.ForgetPreviousTranslation();
  return TRUE;
}

void SetPaletteForegroundTest(PaletteForegroundTest test) { g_foregroundTest = test; }

// A palette not yet realised is mapped afresh on each call, but its translator is rebuilt only if
// the resulting indices differ.
ColorTranslator& PaletteTranslator(HDC dc) {
  LogicalPalette& palette = *dc->palette;
  return palette.TranslatorFor(palette.realized() ? palette.translation()
                                                  : DisplaySystemPalette().MapBackground(palette.entries()));
}
