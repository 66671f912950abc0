// Logical palettes: the colours an image wants, and the system entries they were last realised
// to. Realising them into the display's system palette is a DC's business (palette.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/color_match.h"
#include "platform/gdi/palette_entry.h"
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
// The entry nearest to a colour (the lowest index on ties).
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
