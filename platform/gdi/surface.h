// The pixels GDI draws into: a window's backing store, a bitmap or a printer page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/pixel_format.h"
#include "platform/kernel/win_types.h"

class Surface {
 public:
  Surface() = default;
  // Every pixel starts as 0 (black on either format). Throws std::bad_alloc when the pixels do
  // not fit into memory.
  Surface(int width, int height, PixelFormat format);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }
  std::size_t stride() const { return stride_; }
  RECT Bounds() const { return RECT{0, 0, width_, height_}; }

  std::uint8_t* Row(int y) { return Bytes() + static_cast<std::size_t>(y) * stride_; }
  const std::uint8_t* Row(int y) const { return Bytes() + static_cast<std::size_t>(y) * stride_; }

  // The raw value: 0x00RRGGBB or a palette index. Coordinates must lie inside the surface.
  std::uint32_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, std::uint32_t value);

 private:
  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::kRgb32;
  std::size_t stride_ = 0;
  // Held in 32-bit words so that true-colour rows are aligned for their pixels.
  std::vector<std::uint32_t> data_;

  std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(data_.data()); }
  const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(data_.data()); }
};
