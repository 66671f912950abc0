// The platform's printer drivers. A driver is a library module "<NAME>.DRV" with two exports:
// kExtDeviceModeEntry (the setup dialog and the device mode, device_mode.h) and the page-device
// entry that CreateDC calls (platform/gdi/printer_dc.h). The port of a printer (the device
// string's third field) names the destination, which the driver's opener finds. The print
// system's driver is "CUPS"; tests register drivers of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer/destination.h"

// nullptr when the port names no destination that can be reached.
using DestinationOpener = std::function<std::unique_ptr<Destination>(const std::string& port)>;

// Adds a driver, or gives the one of that name a new opener.
void RegisterPrinterDriver(std::string_view name, DestinationOpener open);

// The print system: registers the driver "CUPS" (a port is a CUPS destination name or an ipp://
// address), lets the CUPS default destination stand in for WIN.INI's [windows] device= where
// that names no printer, and lets the platform tell the top-level windows (WM_WININICHANGE) when
// the default printer changes. Once per program; a second call changes nothing.
void UsePrintSystem();
