// The test chart that lies on the emulated scanner's bed unless an image file is put there.
//
// This formula is the contract for tests: a test computes the pixels it expects from a scan with
// these few lines, never through the emulator's sampler. Coordinates are bed pixels at the bed's
// own resolution (option dpi), x to the right and y downwards from the top left corner; values
// are 0 (black) to 255 (white).
//
//   grid(x, y)  = (x mod 256 < 4) or (y mod 256 < 4)        black lines every 256 bed pixels
//   red(x, y)   = grid ? 0 : x mod 256                      ramp to the right: position and scale in x
//   green(x, y) = grid ? 0 : y mod 256                      ramp downwards: position and scale in y
//   blue(x, y)  = grid ? 0 : (x mod 64 < y mod 64 ? 255 : 0)
//                 a bar that grows by one pixel per row within each 64 x 64 cell, so every row
//                 has one sharp edge at a known place: bit order and pixel order in packed rows
//   gray(x, y)  = (red + 2 x green + blue) / 4               truncating; also the gray of an image file
//
// Red, green and blue differ everywhere off the grid, so a swapped colour shows at once.
#pragma once

#include <cstdint>

enum class BedChannel { Red, Green, Blue, Gray };

std::uint8_t BedChartValue(std::uint32_t xBed, std::uint32_t yBed, BedChannel channel);

// The gray that a scan of red, green and blue reads.
std::uint8_t GrayOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
