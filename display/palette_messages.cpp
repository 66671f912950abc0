/*
 * Realises an image's palette on a window's DC and refreshes the window only when that changed
 * system palette entries.
 */
#include "display/palette_messages.h"

#include "display/selected_palette.h"
#include "platform/gdi/palette.h"
#include "platform/user/painting.h"

namespace {

bool HasPalette(const PDFImage& image) { return image.state == kPDFComplete && image.logicalPalette; }

}  // namespace

BOOL RealizePDFPalette(HWND window, const PDFImage& image, BOOL updatePalette) {
  if (!HasPalette(image)) return FALSE;
  HDC dc = GetDC(window);
  if (!dc) return FALSE;
  UINT changed;
  {
    const SelectedPalette selected(dc, image.logicalPalette);
    changed = selected.changed();
  }
  ReleaseDC(window, dc);
  if (changed == 0) return FALSE;
  if (updatePalette) InvalidateRect(window, nullptr, FALSE);
  return TRUE;
}

void PDFPaletteChanged(HWND window, HWND changedBy, const PDFImage& image, BOOL updatePalette,
                       BOOL updateColors) {
  // Reacting to the window's own change could set off an endless round of palette messages.
  if (changedBy == window || !updatePalette || !HasPalette(image)) return;
  HDC dc = GetDC(window);
  if (!dc) return;
  {
    const SelectedPalette selected(dc, image.logicalPalette);
    if (selected.changed() != 0) {
      if (updateColors) {
        // UpdateColors works with the palette still selected, hence inside the scope.
        UpdateColors(dc);
      } else {
        InvalidateRect(window, nullptr, FALSE);
      }
    }
  }
  ReleaseDC(window, dc);
}
