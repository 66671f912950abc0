/*
 * Fills the shared scan settings with one small area at neutral resolution and zoom, then
 * identifies the scanner, whose failure keeps the pixel sizes from being computed.
 */
#include "tests/scanner/scan_fixture.h"

#include "scan/identify_for_dialog.h"
#include "scan/scan_area.h"
#include "scan/scan_settings.h"

void SetSmallScan(int colour, int sequence, int dataFormat) {
  ScanSettings& s = ProgramScanSettings();
  s.colour = colour;
  s.sequence = sequence;
  s.dataFormat = dataFormat;
  s.resolutionX = s.resolutionY = 100;
  s.zoomX = s.zoomY = 100;
  s.fullOffsetX = 0.25f;
  s.fullOffsetY = 0.5f;
  s.fullWidth = 0.5f;
  s.fullHeight = 0.25f;
}

bool PrepareFullScan() {
  if (!IdentifyForDialog()) return false;
  ComputePixelSize();
  return true;
}
