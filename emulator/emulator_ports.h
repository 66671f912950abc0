// The scanner emulator as a port driver of the platform, under the name "emulator" in WIN.INI's
// [ports] section:
//   COMn=emulator[,options]   the program quillon-scanner as a child on a pseudo-terminal
//                             (emulator_child.h)
//   LPTn=emulator[,options]   the parallel-port register model in this process, with options
//                             porttype=1..4 besides the emulator's own (emulated_parallel_port.h)
#pragma once

// Every program that offers the emulator on its ports calls this at start-up.
void RegisterEmulatorPorts();
