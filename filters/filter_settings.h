// The filter parameters: every setting of the eight filter dialogs, read at start-up, edited in
// place by the dialogs, handed to the engines and written back at exit.
#pragma once

#include <string_view>

#include "base/settings_keys.h"
#include "platform/kernel/win_types.h"

// A 3 x 3 kernel with its denominator and brightness boost. Row 0 weights the line above,
// column 0 the pixel to the left.
struct MatrixRecord {
  int coefficients[9];
  int denominator;
  int boost;  // percent of the brightest value
};

constexpr MatrixRecord kIdentityMatrix = {{0, 0, 0, 0, 1, 0, 0, 0, 0}, 1, 0};

struct FilterSettings {
  int Dithering = 0;   // halftone algorithm 0..5
  int PaletteSub = 1;  // palette algorithm 1..3
  int PalPalBits = 1;  // list index: possible bits per component - 1
  int PalMemBits = 1;  // list index: palette bits - 1
  int ColSepRed = 100;
  int ColSepGreen = 100;
  int ColSepBlue = 100;
  int GrayRed = 100;
  int GrayGreen = 100;
  int GrayBlue = 100;
  int ColDepthColors = 0;                 // list index: target bits per component - 1
  int RGBGraytoRGB = 0;                   // 0 RGB target, 1 gray target
  int RGBGrayColors = 0;                  // list index: target bits - 1
  MatrixRecord matrix = kIdentityMatrix;  // MatDenominator and MatBright live in it
  int MatStdFilter = -1;                  // the preset last chosen, -1 for a kernel of the user's
  int BrightBright = 0;
  int BrightContrast = 0;
  int BrightLinear = 0;
  int BrightTresholt = 0;
  int BrightFilter = 0;  // curve kind 0..4
  int BrightFilterSteps = 4;
  int BrightInvert = 0;
};

FilterSettings& ProgramFilterSettings();

// One key of the settings with the range its dialog keeps. The range is not imposed on reading;
// the command-line tool checks it. The key "Matrix" is the list of the nine coefficients (its
// range is each coefficient's).
struct FilterKey : SettingsKey<FilterSettings> {
  int low;
  int high;
};

constexpr int kMatrixCoefficientLow = -14;
constexpr int kMatrixCoefficientHigh = 14;

// The key of a name, compared without regard to case; nullptr when there is none.
const FilterKey* FindFilterKey(std::string_view name);

// Start-up and exit steps. A "Matrix" value that is missing or holds fewer than nine numbers
// resets the kernel, its denominator and boost to the identity preset and selects that preset.
BOOL ReadFilterSettings();
void WriteFilterSettings();
