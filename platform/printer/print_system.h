// The print system as the programs use it: its driver "CUPS" is the shared library CUPS.DRV,
// loaded when a printer is first needed (the programs themselves do not link the CUPS client,
// which pulls some thirty libraries into every start), and its default printer stands in for
// WIN.INI's [windows] device= where that names none.
#pragma once

#include <string>

// The print system's driver exports, besides a printer driver's two entries, this one: the
// scheduler's default destination as a device string "NAME,CUPS,NAME", empty when there is no
// scheduler or it has no default.
using DefaultDeviceEntry = void (*)(std::string& device);
constexpr const char* kDefaultDeviceEntry = "DEFAULTDEVICE";

// Lets the print system's default printer stand in for WIN.INI's [windows] device= where that
// names no printer (a driver that cannot be loaded has none), and lets the platform tell the
// top-level windows (WM_WININICHANGE) when the default printer changes. Once per program; a
// second call changes nothing.
void UsePrintSystem();
