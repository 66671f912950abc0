/*
 * Turns a printer's port into an open destination and builds on it either a filled device mode or
 * a page device. Registration stores one opener per module handle, and the two Registered entries
 * look that opener up again from the driver handle they are passed. Both paths then run through
 * the same steps: open the destination, let ChooseSetup settle paper, resolution and colour from
 * its facts, and use the result. A driver has to be registered before its entries find an opener;
 * until then they fail as for a port that cannot be reached.
 */
#include "platform/printer/printer_driver.h"

#include <map>

#include "platform/gdi/printer_dc.h"
#include "platform/kernel/module.h"
#include "platform/printer/page_setup.h"
#include "platform/printer/raster_page.h"
#include "platform/printer/setup_dialog.h"
#include "platform/user/message_box.h"

namespace {

constexpr int kDriverFailed = -1;

// A function-local static is built on first use, so a driver can register even while other static
// objects are still being constructed.
std::map<HINSTANCE, DestinationOpener>& Drivers() {
  static std::map<HINSTANCE, DestinationOpener> drivers;
  return drivers;
}

std::unique_ptr<Destination> OpenDestination(const DestinationOpener& open, std::string_view port) {
  if (!open || port.empty()) return nullptr;
  return open(std::string(port));
}

const DestinationOpener& OpenerOf(HINSTANCE driver) {
  // The empty opener has static storage because a reference to it is returned; OpenDestination
  // tests for it and yields nullptr.
  static const DestinationOpener none;
  const auto found = Drivers().find(driver);
  return found == Drivers().end() ? none : found->second;
}

std::unique_ptr<PageDevice> RegisteredPageDevice(HINSTANCE driver, std::string_view /*device*/,
                                                 std::string_view port, const void* deviceMode,
                                                 DeviceCaps& caps) {
  return DriverPageDevice(OpenerOf(driver), port, deviceMode, caps);
}

int RegisteredExtDeviceMode(HWND owner, HINSTANCE driver, DEVMODE* output, const char* device,
                            const char* port, const DEVMODE* input, const char* /*profile*/, WORD mode) {
  return DriverExtDeviceMode(OpenerOf(driver), owner, output, device, port, input, mode);
}

}  // namespace

int DriverExtDeviceMode(const DestinationOpener& open, HWND owner, DEVMODE* output, const char* device,
                        const char* port, const DEVMODE* input, WORD mode) {
  // Mode 0 asks only for the size, so it is answered before the port is opened and works with no
  // printer at hand.
  if (mode == 0) return static_cast<int>(sizeof(DEVMODE));
  std::unique_ptr<Destination> destination = OpenDestination(open, port ? port : "");
  if (!destination) return kDriverFailed;
  PageSetup setup = ChooseSetup(destination->Facts(), (mode & DM_MODIFY) ? input : nullptr);
  // Cancelling returns before the copy below, so output stays untouched. Without DM_PROMPT the
  // dialog is skipped and the setup goes straight on.
  if ((mode & DM_PROMPT) && RunSetupDialog(owner, device ? device : "", destination->Facts(), setup) != IDOK)
    return IDCANCEL;
  if ((mode & DM_COPY) && output) WriteDeviceMode(setup, device ? device : "", *output);
  return IDOK;
}

std::unique_ptr<PageDevice> DriverPageDevice(const DestinationOpener& open, std::string_view port,
                                             const void* deviceMode, DeviceCaps& caps) {
  std::unique_ptr<Destination> destination = OpenDestination(open, port);
  if (!destination) return nullptr;
  const PageSetup setup = ChooseSetup(destination->Facts(), static_cast<const DEVMODE*>(deviceMode));
  // The caps come from the same setup the page is built with, so what the program measures matches
  // what is sent. On failure above, caps is left as it was.
  caps = CapsOf(setup);
  return std::make_unique<RasterPage>(std::move(destination), setup);
}

void RegisterPrinterDriver(std::string_view name, DestinationOpener open) {
  RegisterLibraryModule(name, {{kExtDeviceModeEntry, reinterpret_cast<FARPROC>(RegisteredExtDeviceMode)},
                               {kPageDeviceEntry, reinterpret_cast<FARPROC>(RegisteredPageDevice)}});
  // The handle is the module's for good; loading once finds it without leaving it loaded.
  HINSTANCE module = LoadLibrary(name);
  FreeLibrary(module);
  Drivers()[module] = std::move(open);
}
