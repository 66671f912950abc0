// The print system's driver, the shared library CUPS.DRV: its destinations are those of the CUPS
// client (cups_destination.h). The program's own procedures (windows, dialogs, drawing, texts)
// are the program's: the library takes them from the program that loads it, as a driver takes the
// system's, and exports only its entries, each under the name that GetProcAddress asks for.
#include <string>
#include <type_traits>

#include "platform/gdi/printer_dc.h"
#include "platform/printer/cups_destination.h"
#include "platform/printer/print_system.h"
#include "platform/printer/printer_driver.h"

#define QUILLON_DRIVER_EXPORT(name) __asm__(name) __attribute__((visibility("default"), used))

int CupsExtDeviceMode(HWND owner, HINSTANCE driver, DEVMODE* output, const char* device, const char* port,
                      const DEVMODE* input, const char* profile, WORD mode)
    QUILLON_DRIVER_EXPORT("EXTDEVICEMODE");
std::unique_ptr<PageDevice> CupsPageDevice(HINSTANCE driver, std::string_view device, std::string_view port,
                                           const void* deviceMode, DeviceCaps& caps)
    QUILLON_DRIVER_EXPORT("PAGEDEVICE");
void CupsDefaultDeviceEntry(std::string& device) QUILLON_DRIVER_EXPORT("DEFAULTDEVICE");
static_assert(std::is_same_v<decltype(&CupsExtDeviceMode), EXTDEVICEMODEPROC> &&
              std::is_same_v<decltype(&CupsPageDevice), PageDeviceEntry> &&
              std::is_same_v<decltype(&CupsDefaultDeviceEntry), DefaultDeviceEntry>);

int CupsExtDeviceMode(HWND owner, HINSTANCE /*driver*/, DEVMODE* output, const char* device, const char* port,
                      const DEVMODE* input, const char* /*profile*/, WORD mode) {
  return DriverExtDeviceMode(OpenCupsDestination, owner, output, device, port, input, mode);
}

std::unique_ptr<PageDevice> CupsPageDevice(HINSTANCE /*driver*/, std::string_view /*device*/,
                                           std::string_view port, const void* deviceMode, DeviceCaps& caps) {
  return DriverPageDevice(OpenCupsDestination, port, deviceMode, caps);
}

void CupsDefaultDeviceEntry(std::string& device) { device = CupsDefaultDevice(); }
