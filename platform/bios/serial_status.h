// The line-status byte that the BIOS serial services return in AH: the UART's line status
// register, with bit 7 standing for a time-out of the service.
#pragma once

#include <cstdint>

namespace line_status {
constexpr std::uint8_t kDataReady = 0x01;
constexpr std::uint8_t kOverrun = 0x02;
constexpr std::uint8_t kParityError = 0x04;
constexpr std::uint8_t kFramingError = 0x08;
constexpr std::uint8_t kBreak = 0x10;
constexpr std::uint8_t kTransmitterEmpty = 0x20;  // holding register
constexpr std::uint8_t kShiftRegisterEmpty = 0x40;
constexpr std::uint8_t kTimeOut = 0x80;

constexpr std::uint8_t kErrors = kOverrun | kParityError | kFramingError | kBreak;
}  // namespace line_status
