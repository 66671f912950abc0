/*
 * Answers byte and word accesses to the BIOS data area from live sources instead of a block of
 * memory. Printer addresses come from the port layer and ticks from the program's clock at each
 * read, while the serial time-outs are the one field stored here and the one that a poke changes.
 */
#include "platform/bios/bios_data_area.h"

#include <array>

#include "platform/bios/io_ports.h"
#include "platform/kernel/clock.h"

namespace {

constexpr int kSerialPorts = 4;
constexpr std::uint8_t kDefaultSerialTimeOut = 1;

std::array<std::uint8_t, kSerialPorts> g_serialTimeOuts = {kDefaultSerialTimeOut, kDefaultSerialTimeOut,
                                                           kDefaultSerialTimeOut, kDefaultSerialTimeOut};

bool Within(std::uint16_t offset, std::uint16_t start, std::uint16_t length) {
  // The sum is formed as int, so a range near the top of the 16-bit offsets does not wrap.
  return offset >= start && offset < start + length;
}

}  // namespace

std::uint8_t PeekBiosByte(std::uint16_t offset) {
  if (Within(offset, bios_data::kParallelPorts, 8)) {
    const int index = offset - bios_data::kParallelPorts;
    // Each port takes two bytes, low byte first. Offset 0x0B gives index 3, which is the high byte
    // of LPT2's base: 0x02 when that base is 0x278.
    const std::uint16_t base = ParallelPortBase(index / 2 + 1);
    return static_cast<std::uint8_t>(index % 2 ? base >> 8 : base & 0xFF);
  }
  if (Within(offset, bios_data::kTimerTicks, 4))
    return static_cast<std::uint8_t>(BiosTicks() >> (8 * (offset - bios_data::kTimerTicks)));
  if (Within(offset, bios_data::kSerialTimeOuts, kSerialPorts))
    return g_serialTimeOuts[static_cast<std::size_t>(offset - bios_data::kSerialTimeOuts)];
  return 0;
}

std::uint16_t PeekBiosWord(std::uint16_t offset) {
  // One clock reading for both bytes of the tick counter, as the BIOS updates it between
  // instructions, never between the two bytes of a word read.
  if (offset == bios_data::kTimerTicks) return static_cast<std::uint16_t>(BiosTicks());
  // Other words are put together from two byte reads, low byte at the lower offset, so they follow
  // the same field rules as PeekBiosByte.
  return static_cast<std::uint16_t>(PeekBiosByte(offset) |
                                    PeekBiosByte(static_cast<std::uint16_t>(offset + 1)) << 8);
}

void PokeBiosByte(std::uint16_t offset, std::uint8_t value) {
  if (Within(offset, bios_data::kSerialTimeOuts, kSerialPorts))
    g_serialTimeOuts[static_cast<std::size_t>(offset - bios_data::kSerialTimeOuts)] = value;
}
