// The picture of a mouse cursor: 0xAARRGGBB pixels (alpha 0 transparent, 255 opaque; a pixel
// with alpha 1 inverts what is under it) and the hot spot.
#pragma once

#include <cstdint>
#include <vector>

struct CursorImage {
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
  std::vector<std::uint32_t> pixels;
};
