#include "platform/printer/printer_driver.h"

#include <map>
#include <optional>

#include "platform/gdi/printer_dc.h"
#include "platform/kernel/module.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/system_profile.h"
#include "platform/printer/cups_destination.h"
#include "platform/printer/device_mode.h"
#include "platform/printer/page_setup.h"
#include "platform/printer/raster_page.h"
#include "platform/printer/setup_dialog.h"
#include "platform/user/change_watch.h"
#include "platform/user/message_box.h"
#include "platform/user/messages.h"

namespace {

constexpr int kDriverFailed = -1;

std::map<HINSTANCE, DestinationOpener>& Drivers() {
  static std::map<HINSTANCE, DestinationOpener> drivers;
  return drivers;
}

std::unique_ptr<Destination> OpenDestination(HINSTANCE driver, std::string_view port) {
  const auto found = Drivers().find(driver);
  if (found == Drivers().end() || port.empty()) return nullptr;
  return found->second(std::string(port));
}

std::unique_ptr<PageDevice> OpenPageDevice(HINSTANCE driver, std::string_view /*device*/,
                                           std::string_view port, const void* deviceMode, DeviceCaps& caps) {
  std::unique_ptr<Destination> destination = OpenDestination(driver, port);
  if (!destination) return nullptr;
  const PageSetup setup = ChooseSetup(destination->Facts(), static_cast<const DEVMODE*>(deviceMode));
  caps = CapsOf(setup);
  return std::make_unique<RasterPage>(std::move(destination), setup);
}

int ExtDeviceMode(HWND owner, HINSTANCE driver, DEVMODE* output, const char* device, const char* port,
                  const DEVMODE* input, const char* /*profile*/, WORD mode) {
  if (mode == 0) return static_cast<int>(sizeof(DEVMODE));
  std::unique_ptr<Destination> destination = OpenDestination(driver, port ? port : "");
  if (!destination) return kDriverFailed;
  PageSetup setup = ChooseSetup(destination->Facts(), (mode & DM_MODIFY) ? input : nullptr);
  if ((mode & DM_PROMPT) && RunSetupDialog(owner, device ? device : "", destination->Facts(), setup) != IDOK)
    return IDCANCEL;
  if ((mode & DM_COPY) && output) WriteDeviceMode(setup, device ? device : "", *output);
  return IDOK;
}

// The device string that GetProfileString gave when last looked at; nothing before the first look.
std::optional<std::string>& SeenDevice() {
  static std::optional<std::string> seen;
  return seen;
}

std::string ReadDevice() {
  std::string device;
  GetProfileString("windows", "device", "", device, 128);
  return device;
}

bool DefaultPrinterChanged() {
  std::string device = ReadDevice();
  const bool changed = SeenDevice() && device != *SeenDevice();
  SeenDevice() = std::move(device);
  return changed;
}

}  // namespace

void RegisterPrinterDriver(std::string_view name, DestinationOpener open) {
  RegisterLibraryModule(name, {{kExtDeviceModeEntry, reinterpret_cast<FARPROC>(ExtDeviceMode)},
                               {kPageDeviceEntry, reinterpret_cast<FARPROC>(OpenPageDevice)}});
  // The handle is the module's for good; loading once finds it without leaving it loaded.
  HINSTANCE module = LoadLibrary(name);
  FreeLibrary(module);
  Drivers()[module] = std::move(open);
}

void UsePrintSystem() {
  static bool used = false;
  if (used) return;
  used = true;
  RegisterPrinterDriver("CUPS", OpenCupsDestination);
  SetSystemProfileValue("windows", "device", CupsDefaultDevice);
  WatchForChange(DefaultPrinterChanged, WM_WININICHANGE, "windows");
}
