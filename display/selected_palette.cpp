/*
 * Selects and realises a palette, using a non-null previous_ as the sign that there is something
 * to restore.
 */
#include "display/selected_palette.h"

#include "platform/gdi/palette.h"

SelectedPalette::SelectedPalette(HDC dc, HPALETTE palette) : dc_(dc) {
  if (!dc || !palette) return;
  previous_ = SelectPalette(dc, palette, FALSE);
  if (previous_) changed_ = RealizePalette(dc);
}

SelectedPalette::~SelectedPalette() {
  if (previous_) SelectPalette(dc_, previous_, FALSE);
}
