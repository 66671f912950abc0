/*
 * Registers one driver whose two open functions lead to the child process for serial ports and to
 * the in-process model for parallel ones.
 */
#include "emulator/emulator_ports.h"

#include "emulator/emulated_parallel_port.h"
#include "emulator/emulator_child.h"
#include "platform/bios/port_drivers.h"

namespace {

// Turns Create's result into the base class pointer.
std::unique_ptr<ParallelDevice> OpenEmulatedParallelPort(const std::string& options, std::uint16_t base,
                                                         std::string& error) {
  return EmulatedParallelPort::Create(options, base, error);
}

}  // namespace

void RegisterEmulatorPorts() {
  PortDriver driver;
  driver.name = "emulator";
  driver.openSerial = StartEmulatorLine;
  driver.openParallel = OpenEmulatedParallelPort;
  RegisterPortDriver(driver);
}
