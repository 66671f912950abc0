// The platform's printer drivers. A driver is a library module "<NAME>.DRV" with two exports:
// kExtDeviceModeEntry (the setup dialog and the device mode, device_mode.h) and the page-device
// entry that CreateDC calls (platform/gdi/printer_dc.h). The port of a printer (the device
// string's third field) names the destination, which the driver's opener finds. The print
// system's driver "CUPS" is a shared library of its own (cups_driver.cpp, print_system.h); tests
// register drivers in the program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/device_caps.h"
#include "platform/gdi/page_device.h"
#include "platform/kernel/win_types.h"
#include "platform/printer/destination.h"
#include "platform/printer/device_mode.h"

// nullptr when the port names no destination that can be reached.
using DestinationOpener = std::function<std::unique_ptr<Destination>(const std::string& port)>;

// Adds a driver in the program, or gives the one of that name a new opener.
void RegisterPrinterDriver(std::string_view name, DestinationOpener open);

// What a driver's two entries do, for a driver whose destinations `open` opens.
int DriverExtDeviceMode(const DestinationOpener& open, HWND owner, DEVMODE* output, const char* device,
                        const char* port, const DEVMODE* input, WORD mode);
std::unique_ptr<PageDevice> DriverPageDevice(const DestinationOpener& open, std::string_view port,
                                             const void* deviceMode, DeviceCaps& caps);
