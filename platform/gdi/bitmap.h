// Device bitmaps: pixels in a device's own format, drawn into through a memory DC.
#pragma once

#include <utility>

#include "platform/gdi/surface.h"
#include "platform/kernel/win_types.h"

class Bitmap : public HBITMAP__ {
 public:
  explicit Bitmap(Surface surface) : surface_(std::move(surface)) {}

  Surface& surface() { return surface_; }
  const Surface& surface() const { return surface_; }

 private:
  Surface surface_;
};

// A new bitmap of a format, black, or nullptr when the size is empty or memory runs out.
Bitmap* MakeBitmap(int width, int height, PixelFormat format);
