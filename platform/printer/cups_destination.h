// The print system's destinations, through the CUPS client library: a destination that a local
// scheduler knows by name ("Office", "Office/duplex"), or a printer at an ipp:// or ipps://
// address that no scheduler needs to know (IPP Everywhere). What a destination takes is asked of
// it once, when it is opened; each job goes to it as a PWG raster document.
#pragma once

#include <memory>
#include <string>

#include "platform/printer/destination.h"

// The time a printer may take to accept a connection, and to answer a request on it.
constexpr int kCupsConnectMilliseconds = 3000;
constexpr double kCupsAnswerSeconds = 10.0;

// nullptr when the destination is not known, cannot be reached in time, or takes no PWG raster.
std::unique_ptr<Destination> OpenCupsDestination(const std::string& nameOrUri);

// The scheduler's default destination as a device string "NAME,CUPS,NAME"; empty when there is
// no scheduler or it has no default. Asks only the local scheduler, so without one it answers at
// once.
std::string CupsDefaultDevice();
