// The transfer curve of the brightness and contrast filter: a base curve (identity, posterisation,
// or a square, triangle or sine wave) bent by the linearity, scaled by the contrast, raised by the
// brightness, shifted by the threshold and possibly mirrored. The dialog recomputes it on every
// change and shows it; the engine applies it.
#pragma once

#include <array>

// Entries may lie outside 0..255 (the engine clamps). They are kept in 32 bits: with a high
// contrast and a strongly negative linearity an entry reaches about 250000.
using TransferCurve = std::array<int, 256>;
using LinearityFactors = std::array<float, 256>;

enum BrightCurveKind {
  kCurveIdentity = 0,
  kCurvePoster = 1,
  kCurveSquare = 2,
  kCurveTriangle = 3,
  kCurveSine = 4
};

// The base curve of a kind with its steps (gray levels for "Poster", periods for the waves). A kind
// outside 0..4 counts as the identity; "Poster" with fewer than one level gives one level.
TransferCurve BaseCurve(int kind, int steps);
// The bend of the linearity (-100..100): all 1 for 0.
LinearityFactors MakeLinearityFactors(int linearity);

struct BrightAdjustment {
  int brightness = 0;  // -100..100
  int contrast = 0;    // -100..100
  int threshold = 0;   // -100..100
  int invert = 0;      // 1 mirrors the input axis
};

// The transfer curve from a base curve of the kind, its factors and the adjustment. Values outside
// -100..100 are taken as the nearest end of the range.
TransferCurve MakeTransferCurve(int kind, const TransferCurve& base, const LinearityFactors& factors,
                                const BrightAdjustment& adjustment);

struct FilterSettings;
// The curve the dialog shows for the settings: BrightFilter, BrightFilterSteps, BrightBright,
// BrightContrast, BrightLinear, BrightTresholt and BrightInvert.
TransferCurve TransferCurveOf(const FilterSettings& settings);
