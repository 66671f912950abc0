/*
 * Each accessor returns a reference to one static record, built with its defaults at the first
 * call and shared by all callers.
 */
#include "scanner/scanner_state.h"

ScannerIdentity& ProgramIdentity() {
  static ScannerIdentity identity;
  return identity;
}

ScannerSetup& CurrentSetup() {
  static ScannerSetup setup;
  return setup;
}

ScannerSetup& RequestedSetup() {
  static ScannerSetup setup;
  return setup;
}

ScanConnection& Connection() {
  static ScanConnection connection;
  return connection;
}
