// COMn=emulator[,options]: the scanner emulator (the program quillon-scanner) as a child process
// on a pseudo-terminal, with the terminal opened as the port's line. The program is looked for
// beside the running executable, then on PATH. The options are checked before anything runs and
// handed to the child as they are, as one argument and never through a shell.
#pragma once

#include <memory>
#include <string>

#include "platform/bios/serial_line.h"

// nullptr, with the reason in error, when the options are refused or the child did not start.
std::unique_ptr<SerialLine> StartEmulatorLine(const std::string& options, std::string& error);
