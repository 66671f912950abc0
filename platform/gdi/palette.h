// Palettes on a DC: selecting a logical palette and realising it into the system palette of the
// 256-colour display. On a true-colour device palettes change nothing and realise nothing.
#pragma once

#include "platform/gdi/color_match.h"
#include "platform/gdi/logical_palette.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/win_types.h"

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

// Window DCs realise their palettes in the foreground only when their window is active; the
// window layer answers that for a window surface. Without an answer every DC realises in the
// foreground. Memory, page and information DCs always do.
using PaletteForegroundTest = bool (*)(const Surface& surface);
void SetPaletteForegroundTest(PaletteForegroundTest test);

// Maps colours through the DC's palette to system indices, as DIB colours reach the palette
// device: the nearest palette entry, then its realised system entry (a palette not yet realised
// maps as in the background).
ColorTranslator& PaletteTranslator(HDC dc);
