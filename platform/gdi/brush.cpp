/*
 * Makes solid brushes, keeping only the colour's low 24 bits.
 */
#include "platform/gdi/brush.h"

#include <memory>

#include "platform/gdi/gdi_object.h"

HBRUSH CreateSolidBrush(COLORREF color) {
  return AdoptObject(std::make_unique<Brush>(BS_SOLID, color & 0x00FFFFFF));
}
