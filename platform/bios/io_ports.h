// Byte-wide I/O port access, as the IN and OUT instructions give it. Only the parallel ports
// exist: LPTn has its registers at its base address when something is attached to it, either by
// WIN.INI's [ports] entry (read at the first access: a ppdev node or a registered port driver,
// port_drivers.h) or by AttachParallelDevice. The PS/2 system-board ports (0x65, 0x94, 0x95,
// 0x96, 0x102) belong to the attached port with the lowest number. Every other port reads 0xFF
// and ignores writes.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/bios/parallel_device.h"

std::uint8_t ReadPort(std::uint16_t port);
void WritePort(std::uint16_t port, std::uint8_t value);

// The base address LPTn (1-4) has when something is attached to it; 0 for other numbers.
std::uint16_t StandardParallelBase(int lpt);
// The base address of LPTn as the BIOS table shows it: StandardParallelBase, or 0 when nothing
// is attached.
std::uint16_t ParallelPortBase(int lpt);
// Puts a device on LPTn (1-4) in place of its [ports] entry.
void AttachParallelDevice(int lpt, std::unique_ptr<ParallelDevice> device);
