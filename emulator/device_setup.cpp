/*
 * Works out from a setup's codes how much data its scan sends.
 */
#include "emulator/device_setup.h"

int StorageBits(int dataFormat) {
  if (dataFormat <= 2) return dataFormat;
  return dataFormat <= 4 ? 4 : 8;
}

std::uint32_t RowBytes(const DeviceSetup& setup) {
  // Width 10 in format 3 gives (4 x 10 + 7) / 8 = 5 bytes.
  return (static_cast<std::uint32_t>(StorageBits(setup.dataFormat)) * setup.width + 7) / 8;
}

std::uint32_t BlocksPerScan(const DeviceSetup& setup) {
  const bool colour = setup.colour == norva::kColourPageByPage || setup.colour == norva::kColourLineByLine;
  return std::uint32_t{setup.height} * (colour ? 3 : 1);
}
