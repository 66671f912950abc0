// What the scanner says about itself and what it is set to, in the protocol's codes, and the
// control bytes of the protocol.
#pragma once

#include <cstdint>

namespace link_byte {
constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kCan = 0x18;
constexpr std::uint8_t kEsc = 0x1B;
}  // namespace link_byte

constexpr int kMaxResolutions = 32;

struct ScannerIdentity {
  std::uint8_t classB = 0;  // 1 for class 'B', 0 for class 'A'
  std::uint8_t level = 0;
  int resolutionCount = 0;                          // 0 to kMaxResolutions
  std::uint16_t resolutions[kMaxResolutions] = {};  // dpi, in the order reported
  std::uint16_t minimumResolution = 0x7FFF;         // 0x7FFF when none is listed
  std::uint16_t maximumResolution = 0;              // 0 when none is listed
  int zoomStep = 0;                                 // 0 no zoom, 1 or 10 percent steps
  std::uint16_t maximumWidth = 0;                   // bed size in pixels at the maximum resolution
  std::uint16_t maximumHeight = 0;
};

struct ScannerSetup {
  std::uint8_t colour = 0;
  std::uint16_t resolutionX = 0;  // dpi
  std::uint16_t resolutionY = 0;
  std::uint8_t zoomX = 100;  // percent
  std::uint8_t zoomY = 100;
  std::int16_t offsetX = 0;  // pixels
  std::int16_t offsetY = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::uint8_t dataFormat = 1;
  std::uint8_t halftoning = 1;
  std::int8_t brightness = 0;
  std::uint8_t gamma = 1;
  std::uint8_t colourCorrection = 0x80;

  bool operator==(const ScannerSetup&) const = default;
};

// The class as the user sees it: 'A' or 'B'.
inline char ClassLetter(const ScannerIdentity& identity) { return identity.classB ? 'B' : 'A'; }

// The listed resolution nearest to r; of two equally near ones the first listed. Nothing listed
// gives 0.
int NearestResolution(const ScannerIdentity& identity, int r);
