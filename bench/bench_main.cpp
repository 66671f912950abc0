// The main program of every benchmark: the program's resources first, as the programs have them,
// so that an engine finds its texts and lists.
#include <benchmark/benchmark.h>

#include "emulator/emulator_ports.h"
#include "resources/program_resources.h"

int main(int argc, char** argv) {
  UseProgramResources();
  RegisterEmulatorPorts();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
