// Palette substitution: an RGB or gray image becomes a palette image. When the palette can hold
// every possible colour the image is converted directly (in place, or by keeping the top bits of
// each component); otherwise a palette is computed from the colours that occur.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"
#include "resources/filters_ids.h"

// The texts of the three phases of a computed palette, for the progress display (step 10).

// Called with the text of each phase as it begins; the dialog passes it on to the watch box.
using PalettePhaseHook = void (*)(UINT textNumber);
void SetPalettePhaseHook(PalettePhaseHook hook);

// possibleBits: bits per component that count (1..8); paletteBits: bits of the palette index (1..8);
// both outside give 2044. algorithm: 1 "Häufigkeit", 2 "Farbgruppen", 3 "Minimaler Fehler" (another
// value gives 2013 when a palette has to be computed). 2045 for palette images.
ResultCode PaletteSubstPDF(PDFImage& image, int possibleBits, int paletteBits, int algorithm);
