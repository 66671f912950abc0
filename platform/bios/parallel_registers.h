// The parallel port's registers and the PS/2 system-board ports that switch its data lines.
// Every bit the scanner link uses is named here once.
#pragma once

#include <cstdint>

namespace lpt {
// Register offsets from the port's base address.
constexpr std::uint16_t kData = 0;
constexpr std::uint16_t kStatus = 1;   // read only
constexpr std::uint16_t kControl = 2;  // written; reading it back is not relied on

// Status register. The busy line is active high on the cable and the register shows it
// inverted, so bit 7 reads 1 while the device is idle.
constexpr std::uint8_t kStatusNotBusy = 0x80;
// The acknowledge line as it is on the cable: active low, so bit 6 reads 0 while the device
// acknowledges.
constexpr std::uint8_t kStatusNotAck = 0x40;

// Control register. The register drives strobe and select inverted onto their active-low cable
// lines, so 1 asserts them; INIT is passed straight to its active-low line, so 0 asserts the
// device reset.
constexpr std::uint8_t kControlStrobe = 0x01;
constexpr std::uint8_t kControlInit = 0x04;
constexpr std::uint8_t kControlSelect = 0x08;
// The cable lines of the register (strobe, auto feed, INIT, select); ppdev takes only these.
constexpr std::uint8_t kControlLines = 0x0F;
// Data lines turned to input: bit 5 on bidirectional ports of the PS/2 kind, bit 7 on others.
constexpr std::uint8_t kControlInputBit5 = 0x20;
constexpr std::uint8_t kControlInputBit7 = 0x80;
}  // namespace lpt

namespace ps2 {
// PS/2 (ISA bus): bit 7 of port 0x65 set turns the parallel data lines to output, clear to input.
constexpr std::uint16_t kPort65 = 0x65;
constexpr std::uint8_t kPort65Output = 0x80;

// PS/2 (Micro Channel) system-board setup. Port 0x94 bit 7 clear puts the system board into
// setup, which makes its POS registers appear at 0x100 and up.
constexpr std::uint16_t kSystemBoardSetup = 0x94;
constexpr std::uint8_t kSetupOff = 0x80;
constexpr std::uint16_t kPort95 = 0x95;
constexpr std::uint8_t kPort95Bit3 = 0x08;
constexpr std::uint16_t kAdapterSetup = 0x96;
constexpr std::uint8_t kAdapterSetupBit5 = 0x20;
// POS register 2 of the system board: bit 0 enables the parallel port; bit 7 set keeps it in
// compatible (output only) mode, clear gives extended (bidirectional) mode.
constexpr std::uint16_t kPosRegister2 = 0x102;
constexpr std::uint8_t kPosPortEnable = 0x01;
constexpr std::uint8_t kPosCompatible = 0x80;

constexpr bool IsSystemBoardPort(std::uint16_t port) {
  return port == kPort65 || port == kSystemBoardSetup || port == kPort95 || port == kAdapterSetup ||
         port == kPosRegister2;
}
}  // namespace ps2
