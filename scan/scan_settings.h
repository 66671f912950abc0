// The scan parameters the user sets in the scan dialog, kept in the settings file between
// sessions and in SCN files (the same syntax and key names). Lengths are inches.
#pragma once

#include <string>

struct ScanSettings {
  int colour = 0;         // ScanColor: 0 gray, 1 colour, 2 red, 3 green, 4 blue
  int resolutionX = 100;  // ScanResX, dpi
  int resolutionY = 100;
  int zoomX = 100;  // ScanZoomX, percent
  int zoomY = 100;
  float quickOffsetX = 0;  // ScanQuickOfsX: the quick-scan area, from the bed's top left corner
  float quickOffsetY = 0;
  float quickWidth = 0;
  float quickHeight = 0;
  float fullOffsetX = 0;  // ScanFullOfsX: the full-scan area
  float fullOffsetY = 0;
  float fullWidth = 0;
  float fullHeight = 0;
  int dataFormat = 1;        // ScanDataFormat: bits per colour sample, 1 to 8
  int sequence = 0;          // ScanSequence: colour page by page (0) or line by line (1)
  int halftoning = 0;        // ScanHalfToning: 0 off, 1 type A, 2 type B, 3 type C
  int brightness = 0;        // ScanBrightness: -3 to 3
  int gammaCorrection = 0;   // ScanGammaCorrection: 0 to 4
  int colourCorrection = 0;  // ScanColorCorrection: 0 to 3
};

ScanSettings& ProgramScanSettings();
// The SCN file last loaded or saved ("ScanParameters", at most 80 characters); the file dialogs
// start from it.
std::string& ScanParametersPath();

// Reads the 19 keys from the program's section of file (the settings file or an SCN file); a
// missing integer takes its default, a missing or empty length 0.
void LoadScanSettings(const std::string& file);
// Writes the 19 keys, in order, into the file the settings writer has open; lengths as "%4.4f".
void SaveScanSettings();
