/*
 * Opens a printer DC through a driver library and passes escapes to its device.
 */
#include "platform/gdi/printer_dc.h"

#include <string>

#include "platform/gdi/dc.h"
#include "platform/kernel/module.h"

PageDevice::~PageDevice() {
  // The derived destructor body has already run when the base one releases the library.
  if (driver_) FreeLibrary(driver_);
}

HDC CreateDC(std::string_view driver, std::string_view device, std::string_view port,
             const void* deviceMode) {
  HINSTANCE module = LoadLibrary(std::string(driver) + ".DRV");
  if (!module) return nullptr;
  const auto entry = reinterpret_cast<PageDeviceEntry>(GetProcAddress(module, kPageDeviceEntry));
  DeviceCaps caps;
  caps.technology = DT_RASPRINTER;
  std::unique_ptr<PageDevice> page = entry ? entry(module, device, port, deviceMode, caps) : nullptr;
  // Until KeepDriver hands the library to the device, a failure must free it here.
  if (!page) {
    FreeLibrary(module);
    return nullptr;
  }
  page->KeepDriver(module);
  return CreateDeviceDC(std::move(page), caps);
}

int Escape(HDC dc, int escape, int count, const void* in, void* out) {
  // A DC without a page device answers 0, like an unknown escape.
  if (!LiveDC(dc, "Escape") || !dc->device) return 0;
  return dc->device->Escape(dc, escape, count, in, out);
}
