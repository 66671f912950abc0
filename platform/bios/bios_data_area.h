// The BIOS data area (segment 0040h): the fields a program of the time reads or writes there.
// Offsets not listed read 0 and ignore writes.
#pragma once

#include <cstdint>

namespace bios_data {
// Four words: the base I/O addresses of LPT1 to LPT4, 0 for a port that is not there. A port has
// a base address when WIN.INI's [ports] attaches something to it (io_ports.h).
constexpr std::uint16_t kParallelPorts = 0x08;
// The timer tick counter (a double word); programs read its low word. It follows the program's
// clock at 1193182 / 65536 ticks per second.
constexpr std::uint16_t kTimerTicks = 0x6C;
// Four bytes: the time-out of the serial services for COM1 to COM4 (BIOS default 1). A real BIOS
// counts rounds of polling the UART, so its unit depended on the machine; here one unit is one
// second of the program's clock, which makes the ten that the scanner link sets about as long as
// the longest wait of its parallel transport (200 ticks). 0 means the services do not wait.
constexpr std::uint16_t kSerialTimeOuts = 0x7C;
}  // namespace bios_data

std::uint8_t PeekBiosByte(std::uint16_t offset);
std::uint16_t PeekBiosWord(std::uint16_t offset);
void PokeBiosByte(std::uint16_t offset, std::uint8_t value);
