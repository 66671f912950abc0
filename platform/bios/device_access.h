// Why a port's device could not be opened, told so that the user can mend it: the device's path,
// the system's reason and, where access was refused, the group whose members may use the device
// (dialout for serial ports, lp for parallel ones on most systems) when the program does not run
// with that group.
#pragma once

#include <string>

// error is the errno value of the failed open.
std::string DeviceOpenFailure(const std::string& path, int error);
