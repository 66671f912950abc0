// One picture of the whole desktop as the screen shows it: 0x00RRGGBB pixels, row by row.
#pragma once

#include <cstdint>
#include <vector>

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Frame() = default;
  Frame(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
  std::uint32_t& At(int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};
