// The settings the emulated scanner scans with, held in the codes the setting commands carry.
#pragma once

#include <cstdint>

#include "emulator/norva_codes.h"

struct DeviceSetup {
  std::uint8_t colour = norva::kColourGray;
  std::uint16_t resolutionX = 0;  // dpi
  std::uint16_t resolutionY = 0;
  std::uint8_t zoomX = 100;  // percent
  std::uint8_t zoomY = 100;
  // The area in pixels at the effective resolution (resolution x zoom / 100).
  std::uint16_t offsetX = 0;
  std::uint16_t offsetY = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::uint8_t dataFormat = 1;  // bits per sample, 1 to 8
  std::uint8_t halftoning = norva::kHalftoneOff;
  std::int8_t brightness = 0;
  std::uint8_t gamma = norva::kGammaMonitorA;
  std::uint8_t colourCorrection = norva::kCorrectionMonitor;

  bool operator==(const DeviceSetup&) const = default;
};

// Bits of the field that carries one sample in a row: 1, 2, 4 (data formats 3 and 4) or 8 (5 to 8).
int StorageBits(int dataFormat);
// Bytes of one block's data: one row of one colour (the device only takes widths that fill whole bytes).
std::uint32_t RowBytes(const DeviceSetup& setup);
// Blocks a scan of this setup sends: one per row, three per row in colour.
std::uint32_t BlocksPerScan(const DeviceSetup& setup);
