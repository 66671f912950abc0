// Logical palettes: the colours an image wants, realised into the system palette of the
// 256-colour display. On a true-colour device palettes change nothing and realise nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/color_match.h"
#include "platform/gdi/palette_entry.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/win_types.h"

struct LOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
};

static_assert(offsetof(LOGPALETTE, palPalEntry) == 4);

constexpr WORD kPaletteVersion = 0x300;

class LogicalPalette : public HPALETTE__ {
 public:
  explicit LogicalPalette(std::vector<PALETTEENTRY> entries) : entries_(std::move(entries)) {}

  // The stock DEFAULT_PALETTE: the static colours, always at their own system entries.
  static std::unique_ptr<LogicalPalette> MakeDefault();

  std::span<const PALETTEENTRY> entries() const { return entries_; }
  bool isDefault() const { return isDefault_; }
  bool realized() const { return !translation_.empty(); }
  // The system index of each entry since the last realisation.
  const std::vector<std::uint8_t>& translation() const { return translation_; }
  // The translation before the last realisation, which UpdateColors maps from (empty when
  // there is nothing to remap).
  const std::vector<std::uint8_t>& previousTranslation() const { return previous_; }

  void SetTranslation(std::vector<std::uint8_t> translation);
  void ForgetPreviousTranslation() { previous_.clear(); }

  // The translator of the entries onto the given system indices. Building one costs far more
  // than a band of pixels, and a picture is drawn band by band through the same palette, so the
  // last one is kept until the indices change.
  ColorTranslator& TranslatorFor(const std::vector<std::uint8_t>& systemIndices);

 private:
  std::vector<PALETTEENTRY> entries_;
  std::vector<std::uint8_t> translation_;
  std::vector<std::uint8_t> previous_;
  bool isDefault_ = false;
  std::unique_ptr<ColorTranslator> translator_;
  std::vector<std::uint8_t> translatorIndices_;
};

// palVersion must be 0x300 and there must be 1 to 256 entries.
HPALETTE CreatePalette(const LOGPALETTE* logPalette);
// Returns the previously selected palette (the stock default palette in a new DC). With
// forceBackground the palette is always realised in the background.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
// Realises the DC's palette on the 256-colour display and returns how many of its entries
// changed: those that gave a system entry a new colour, and those that now map to another
// system entry than after the palette's previous realisation. 0 on a true-colour device, for
// the default palette and for a palette realised again unchanged.
UINT RealizePalette(HDC dc);
// Remaps the DC's pixels from the palette's previous realisation to its current one, so that a
// window need not repaint after the system palette changed under it. Non-zero on success.
int UpdateColors(HDC dc);
// The entry nearest to a colour (the lowest index on ties).
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);

// Window DCs realise their palettes in the foreground only when their window is active; the
// window layer answers that for a window surface. Without an answer every DC realises in the
// foreground. Memory, page and information DCs always do.
using PaletteForegroundTest = bool (*)(const Surface& surface);
void SetPaletteForegroundTest(PaletteForegroundTest test);

// Maps colours through the DC's palette to system indices, as DIB colours reach the palette
// device: the nearest palette entry, then its realised system entry (a palette not yet realised
// maps as in the background).
ColorTranslator& PaletteTranslator(HDC dc);
