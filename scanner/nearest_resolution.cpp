/*
 * Returns the listed resolution closest to r; on equal distance, as for 250 between 200 and 300,
 * the earlier entry stays.
 */
#include <cstdlib>

#include "scanner/scanner_records.h"

int NearestResolution(const ScannerIdentity& identity, int r) {
  int best = -identity.maximumResolution;
  for (int i = 0; i < identity.resolutionCount; ++i) {
    const int resolution = identity.resolutions[i];
    if (std::abs(r - resolution) < std::abs(r - best)) best = resolution;
  }
  return best;
}
