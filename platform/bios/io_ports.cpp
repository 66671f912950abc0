/*
 * Routes byte reads and writes on I/O addresses to the devices behind four parallel port slots.
 * Each access finds the port with OwnerOf, then gets its device from DeviceOf, which opens it on
 * first use. The slots in g_slots live between calls, so a port's mapping is read once and a
 * failed open is remembered.
 */
#include "platform/bios/io_ports.h"

#include <array>
#include <string>

#include "platform/bios/parallel_registers.h"
#include "platform/bios/port_drivers.h"
#include "platform/kernel/debug_print.h"

namespace {

constexpr int kPorts = 4;
constexpr std::uint16_t kBases[kPorts] = {0x378, 0x278, 0x3BC, 0x2BC};
constexpr std::uint8_t kNothing = 0xFF;  // an undriven data bus

struct ParallelSlot {
  bool looked = false;  // the [ports] entry has been read
  PortMapping mapping;
  std::unique_ptr<ParallelDevice> device;
  bool openFailed = false;
};

std::array<ParallelSlot, kPorts> g_slots;

// lpt must already be known to lie in 1 to 4, since it indexes the array directly.
ParallelSlot& Slot(int lpt) {
  ParallelSlot& slot = g_slots[static_cast<std::size_t>(lpt - 1)];
  if (!slot.looked) {
    slot.mapping = ReadPortMapping("LPT" + std::to_string(lpt));
    slot.looked = true;
  }
  return slot;
}

// An attached device makes a port present even when its mapping is kNone.
bool Present(ParallelSlot& slot) { return slot.device || slot.mapping.kind != PortKind::kNone; }

// The device of a present port, opened at its first access; nullptr when it cannot be opened.
ParallelDevice* DeviceOf(int lpt) {
  ParallelSlot& slot = Slot(lpt);
  if (slot.device || slot.openFailed) return slot.device.get();
  std::string error;
  const std::uint16_t base = StandardParallelBase(lpt);
  slot.device = OpenParallelPort(slot.mapping, base, error);
  if (!slot.device) {
    slot.openFailed = true;
    DebugPrintText("LPT" + std::to_string(lpt) + ": " + error + "\n");
  }
  return slot.device.get();
}

// The port whose registers answer at this address: 1-4, or 0 for none.
int OwnerOf(std::uint16_t port) {
  const bool systemBoard = ps2::IsSystemBoardPort(port);
  for (int lpt = 1; lpt <= kPorts; ++lpt) {
    if (!Present(Slot(lpt))) continue;
    // These addresses are not tied to one port's base, so the lowest present port answers: LPT2
    // when LPT1 is absent.
    if (systemBoard) return lpt;
    const std::uint16_t base = StandardParallelBase(lpt);
    if (port >= base && port <= base + lpt::kControl) return lpt;
  }
  return 0;
}

}  // namespace

std::uint16_t StandardParallelBase(int lpt) { return lpt >= 1 && lpt <= kPorts ? kBases[lpt - 1] : 0; }

std::uint16_t ParallelPortBase(int lpt) {
  if (lpt < 1 || lpt > kPorts) return 0;
  return Present(Slot(lpt)) ? StandardParallelBase(lpt) : 0;
}

void AttachParallelDevice(int lpt, std::unique_ptr<ParallelDevice> device) {
  if (lpt < 1 || lpt > kPorts) return;
  ParallelSlot& slot = Slot(lpt);
  // Attaching null drops the old device; a mapped port is then opened afresh at its next access.
  slot.device = std::move(device);
  slot.openFailed = false;
}

std::uint8_t ReadPort(std::uint16_t port) {
  const int lpt = OwnerOf(port);
  ParallelDevice* device = lpt ? DeviceOf(lpt) : nullptr;
  // An address without an owner, or a port whose open failed, reads as 0xFF; WritePort drops the
  // byte in the same cases.
  return device ? device->In(port) : kNothing;
}

void WritePort(std::uint16_t port, std::uint8_t value) {
  const int lpt = OwnerOf(port);
  if (ParallelDevice* device = lpt ? DeviceOf(lpt) : nullptr) device->Out(port, value);
}
