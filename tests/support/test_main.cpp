// The main program of every test binary. CTest runs each test case in a process of its own; the
// process gets a fresh folder with its own TMPDIR, WIN.INI, program path and runtime folder, so
// cases never see each other's files and may run in parallel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "emulator/emulator_ports.h"
#include "platform/printer/print_system.h"
#include "resources/program_resources.h"
#include "tests/support/test_files.h"

namespace {
std::string g_root;

void MakeFolder(const std::string& path) { ::mkdir(path.c_str(), 0700); }
}  // namespace

const std::string& TestRoot() { return g_root; }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  UseProgramResources();
  RegisterEmulatorPorts();
  char pattern[] = "/tmp/quillon-test-XXXXXX";
  if (!::mkdtemp(pattern)) return 2;
  g_root = pattern;
  for (const char* sub : {"/tmp", "/run", "/bin", "/config"}) MakeFolder(g_root + sub);
  ::setenv("TMPDIR", (g_root + "/tmp").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (g_root + "/run").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (g_root + "/config").c_str(), 1);
  ::setenv("QUILLON_WININI", (g_root + "/WIN.INI").c_str(), 1);
  ::setenv("QUILLON_MODULE_PATH", (g_root + "/bin/QUILLON.EXE").c_str(), 1);
  // No print system: the CUPS client finds no scheduler, so no default printer comes from the
  // machine; tests that print name their printers.
  ::setenv("CUPS_SERVER", (g_root + "/run/no-scheduler.sock").c_str(), 1);
  UsePrintSystem();
  if (::chdir(g_root.c_str()) != 0) return 2;

  const int status = RUN_ALL_TESTS();
  if (!std::getenv("QUILLON_KEEP_TEST_FILES")) RunCommand("rm -rf '" + g_root + "'");
  return status;
}
