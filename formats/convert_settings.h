// The save and convert settings: the output format chosen in the save dialog and the options of
// each writer, and the fixed texts the TIFF writer puts into every file.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

// Output format indices, in the order of the save dialog's format list.
constexpr int kFormatPDF = 0;
constexpr int kFormatBMP = 1;
constexpr int kFormatDIB = 2;
constexpr int kFormatPCX = 3;
constexpr int kFormatTIF = 4;
constexpr int kFormatTGA = 5;

struct ConvertSettings {
  int ConvertFormat = kFormatPDF;
  int ConvertCompressed = 1;  // PDF output run-length coded
  int ConvertExpanded = 0;    // TIFF/TGA: RGB expanded to 24 bits
  int ConvertMotorola = 0;    // TIFF: big-endian
  int ConvertMultiStrip = 1;  // TIFF: one strip per row
  int ConvertPaletteBGR = 0;  // TGA: palette in blue-green-red order
};

// The TIFF writer's texts, the same for every file.
struct TiffTexts {
  std::string make;
  std::string model;
  std::string software;  // the module name in capitals
  std::string hostComputer;
};

ConvertSettings& ProgramConvertSettings();
const TiffTexts& ProgramTiffTexts();

// Start-up and exit steps.
BOOL ReadConvertSettings();
void WriteConvertSettings();
