// One colour of a palette with its flags, as logical palettes hold them and the system palette
// realises them.
#pragma once

#include "platform/gdi/color.h"
#include "platform/kernel/win_types.h"

struct PALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
};

static_assert(sizeof(PALETTEENTRY) == 4);

// Entry flags are accepted and kept; realisation treats every entry alike.
constexpr BYTE PC_RESERVED = 0x01;
constexpr BYTE PC_EXPLICIT = 0x02;
constexpr BYTE PC_NOCOLLAPSE = 0x04;

constexpr COLORREF PaletteEntryColor(const PALETTEENTRY& entry) {
  return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}
