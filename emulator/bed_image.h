// An image file put on the emulated scanner's bed in place of the test chart: a binary PGM (P5)
// or PPM (P6) file of any maxval up to 65535, read whole. Pixel (x, y) of the file is bed pixel
// (x, y); the file's size is the bed's size. Samples are brought to 0-255 as value x 255 / maxval
// (truncating); a PGM's one sample is its red, green and blue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "emulator/bed_chart.h"

class BedImage {
 public:
  // The image, or nullptr with the reason in error ("FILE: ...").
  static std::shared_ptr<const BedImage> Load(const std::string& path, std::string& error);

  std::uint32_t Width() const { return width_; }
  std::uint32_t Height() const { return height_; }
  // Outside the image the bed is white.
  std::uint8_t Value(std::uint32_t x, std::uint32_t y, BedChannel channel) const;

 private:
  BedImage(std::uint32_t width, std::uint32_t height, std::vector<std::uint8_t> rgb);

  std::uint32_t width_;
  std::uint32_t height_;
  std::vector<std::uint8_t> rgb_;  // three bytes per pixel, rows top to bottom
};
