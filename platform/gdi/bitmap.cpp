/*
 * Builds the pixel surface, moves it into a new bitmap and hands that to AdoptObject; running out
 * of memory ends in nullptr, not an exception.
 */
#include "platform/gdi/bitmap.h"

#include <memory>
#include <new>

#include "platform/gdi/gdi_object.h"

Bitmap* MakeBitmap(int width, int height, PixelFormat format) {
  if (width <= 0 || height <= 0) return nullptr;
  try {
    return AdoptObject(std::make_unique<Bitmap>(Surface(width, height, format)));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
