// The bytes of the NORVA scanner protocol as the scanner sees them: control bytes, command letters
// and the codes that the setting commands carry.
#pragma once

#include <cstdint>

namespace norva {

// Control bytes.
constexpr std::uint8_t kStx = 0x02;  // starts a data block and a report
constexpr std::uint8_t kAck = 0x06;  // from the scanner: done; from the host: send the next block
constexpr std::uint8_t kNak = 0x15;  // the scanner's answer to a command or setting it cannot take
constexpr std::uint8_t kCan = 0x18;  // from the host: end the scan
constexpr std::uint8_t kEsc = 0x1B;  // starts every command

// Command letters (after ESC).
constexpr std::uint8_t kReset = '@';
constexpr std::uint8_t kIdentity = 'I';
constexpr std::uint8_t kParameters = 'S';
constexpr std::uint8_t kStart = 'G';
constexpr std::uint8_t kSetColour = 'C';
constexpr std::uint8_t kSetResolution = 'R';
constexpr std::uint8_t kSetZoom = 'H';
constexpr std::uint8_t kSetArea = 'A';
constexpr std::uint8_t kSetDataFormat = 'D';
constexpr std::uint8_t kSetHalftoning = 'B';
constexpr std::uint8_t kSetBrightness = 'L';
constexpr std::uint8_t kSetGamma = 'Z';
constexpr std::uint8_t kSetColourCorrection = 'M';

// Item letters of the identity report that are not command letters: the bed size item shares
// 'A' with the area command and a resolution item shares 'R' with the resolution command.
constexpr std::uint8_t kItemBedSize = 'A';
constexpr std::uint8_t kItemResolution = 'R';

// Colour modes ('C').
constexpr std::uint8_t kColourGray = 0x00;
constexpr std::uint8_t kColourPageByPage = 0x01;  // the whole green page, then red, then blue
constexpr std::uint8_t kColourLineByLine = 0x02;  // green, red and blue of each line in turn
constexpr std::uint8_t kColourRed = 0x10;
constexpr std::uint8_t kColourGreen = 0x20;
constexpr std::uint8_t kColourBlue = 0x30;

// Halftoning ('B'). Off is 1, not 0.
constexpr std::uint8_t kHalftoneTypeA = 0x00;
constexpr std::uint8_t kHalftoneOff = 0x01;
constexpr std::uint8_t kHalftoneTypeB = 0x10;
constexpr std::uint8_t kHalftoneTypeC = 0x20;

// Gamma correction ('Z').
constexpr std::uint8_t kGammaPrinterA = 0x00;
constexpr std::uint8_t kGammaMonitorA = 0x01;
constexpr std::uint8_t kGammaMonitorB = 0x02;
constexpr std::uint8_t kGammaPrinterB = 0x10;
constexpr std::uint8_t kGammaPrinterC = 0x20;

// Colour correction ('M').
constexpr std::uint8_t kCorrectionDotMatrix = 0x10;
constexpr std::uint8_t kCorrectionThermal = 0x20;
constexpr std::uint8_t kCorrectionInkjet = 0x40;
constexpr std::uint8_t kCorrectionMonitor = 0x80;

// Brightness ('L') is a signed byte in this range.
constexpr int kBrightnessLowest = -3;
constexpr int kBrightnessHighest = 3;

// Data block status bits that tell the host the block is bad.
constexpr std::uint8_t kBlockStatusBit6 = 0x40;
constexpr std::uint8_t kBlockStatusBit7 = 0x80;

// A row never holds more pixels than this.
constexpr int kMaxRowPixels = 4096;

}  // namespace norva
