/*
 * Creates a pen only for a solid or null style; width 0 is accepted.
 */
#include "platform/gdi/pen.h"

#include <memory>

#include "platform/gdi/gdi_object.h"

HPEN CreatePen(int style, int width, COLORREF color) {
  if ((style != PS_SOLID && style != PS_NULL) || width < 0) return nullptr;
  return AdoptObject(std::make_unique<Pen>(style, width, color));
}
