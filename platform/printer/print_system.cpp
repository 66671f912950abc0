/*
 * Supplies the default printer from CUPS.DRV as the system value of the profile's device entry and
 * registers a check for changes to it. The check compares the device string with the one last
 * seen, kept in a function-local static.
 */
#include "platform/printer/print_system.h"

#include <optional>

#include "platform/kernel/module.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/system_profile.h"
#include "platform/user/change_watch.h"
#include "platform/user/messages.h"

namespace {

std::string PrintSystemDefault() {
  HINSTANCE driver = LoadLibrary("CUPS.DRV");
  const auto entry = reinterpret_cast<DefaultDeviceEntry>(GetProcAddress(driver, kDefaultDeviceEntry));
  std::string device;
  // The device string stays empty when the entry is not found.
  if (entry) entry(device);
  FreeLibrary(driver);
  return device;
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
  // The first look only records the device and reports no change.
  const bool changed = SeenDevice() && device != *SeenDevice();
  SeenDevice() = std::move(device);
  return changed;
}

}  // namespace

void UsePrintSystem() {
  static bool used = false;
  if (used) return;
  used = true;
  SetSystemProfileValue("windows", "device", PrintSystemDefault);
  WatchForChange(DefaultPrinterChanged, WM_WININICHANGE, "windows");
}
