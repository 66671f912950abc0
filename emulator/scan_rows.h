// How the emulated scanner turns what lies on its bed into the data of a block. These rules are
// the emulator's own; at their neutral settings (brightness 0, gamma "Monitor A", halftoning off)
// a sample is the bed value cut to its top bits, so tests can predict every byte.
//
// Sampling. Pixel i (from the left edge of the area) of row j (from its top edge) is bed pixel
//   xBed = (offsetX + i) x dpi x 100 / (resolutionX x zoomX)     integer, truncating
//   yBed = (offsetY + j) x dpi x 100 / (resolutionY x zoomY)
// of the chart (emulator/bed_chart.h) or the image file, in the channel of the block: gray for
// colour mode 0, the one colour of modes 0x10 (red), 0x20 (green) and 0x30 (blue), and green, red,
// blue in turn for the colour modes 1 and 2.
//
// Each 8-bit bed value v then goes through, in this order:
//   Brightness b (-3 to 3):  v = clamp(v + 32 x b, 0, 255).
//   Gamma (integer arithmetic, truncating):
//     1    "Monitor A"  v                                   (neutral)
//     2    "Monitor B"  255 - (255 - v)^2 / 255             lighter middle tones
//     0    "Drucker A"  v^2 / 255                           darker middle tones
//     0x10 "Drucker B"  v^3 / 65025                         darker still
//     0x20 "Drucker C"  v < 128 ? v^2 / 128 : 255 - (255 - v)^2 / 128    more contrast
//   Quantising to d = data format bits, L = 2^d - 1:
//     halftoning off (1): q = v >> (8 - d)
//     otherwise an ordered dither with an n x n matrix M of the values 0 to N - 1 (N = n x n):
//       q = min(L, (v x L x N + 255 x M[j mod n][i mod n]) / (255 x N))
//       Typ A (0):    n = 2, M = {{0, 2}, {3, 1}}
//       Typ B (0x10): n = 4, M = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}
//       Typ C (0x20): n = 4, M = {{12, 5, 6, 13}, {4, 0, 1, 7}, {11, 3, 2, 8}, {15, 10, 9, 14}}
//   Colour correction is kept and reported but does not change the data.
//
// Packing. Each sample fills a field of s = StorageBits(d) bits, in its top bits (q << (s - d));
// fields run left to right from the most significant bit of each byte, so a row is
// s x width / 8 bytes. Gray 0 is black and L is white; in line art (d = 1) a set bit is white.
#pragma once

#include <cstdint>
#include <vector>

#include "emulator/bed_chart.h"
#include "emulator/device_setup.h"
#include "emulator/emulator_options.h"

// What lies on the bed at a bed pixel: the image file's value, or the chart's.
std::uint8_t BedValue(const EmulatorOptions& options, std::uint32_t xBed, std::uint32_t yBed,
                      BedChannel channel);

// Brightness, then gamma, of one 8-bit value.
std::uint8_t AdjustSample(std::uint8_t value, const DeviceSetup& setup);
// The d-bit sample of an adjusted value at pixel i of row j of the area.
std::uint8_t QuantiseSample(std::uint8_t value, int bits, std::uint8_t halftoning, std::uint32_t i,
                            std::uint32_t j);

// The data of one block: row j of the area in one channel, packed.
std::vector<std::uint8_t> ScanRow(const EmulatorOptions& options, const DeviceSetup& setup,
                                  BedChannel channel, std::uint32_t j);
