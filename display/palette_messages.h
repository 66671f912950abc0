// The palette messages of the windows that show an image: its logical palette realised on the
// window's DC, and what a change of the system palette asks of the window.
#pragma once

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

// WM_QUERYNEWPALETTE, and activation: realises the image's palette in the foreground. When
// entries changed, the window is repainted (without erasing) if updatePalette is set. Returns
// TRUE when entries changed, FALSE also without a complete image or a palette.
BOOL RealizePDFPalette(HWND window, const PDFImage& image, BOOL updatePalette);
// WM_PALETTECHANGED, sent by changedBy: nothing for the window's own change, with updatePalette
// off, or without a complete image or palette. Otherwise the palette is realised again and,
// when entries changed, the window's pixels are remapped (updateColors) or repainted.
void PDFPaletteChanged(HWND window, HWND changedBy, const PDFImage& image, BOOL updatePalette,
                       BOOL updateColors);
