/*
 * Computes 256-entry transfer curves in stages: a base curve from kind and steps, one factor per
 * input for the linearity, and a last stage that joins both with contrast, brightness, threshold
 * and inversion. The stages share no state, so a base curve or a set of factors can be kept while
 * the last stage runs again. The kind passed to the last stage must be the one the base was built
 * with, because it decides what happens to inputs shifted past the ends.
 */
#include "filters/bright_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "filters/filter_settings.h"
#include "image/small_routines.h"

namespace {

// The constants of the curve formulas, each rounded once to single precision.
constexpr float kPerPeriod = static_cast<float>(1.0 / 255.0);
constexpr float kLinearitySlope = static_cast<float>(0.1 / 255.0);
constexpr float kFinalScale = 0.01f;
constexpr double kRadiansPerStep = 2.0 * std::numbers::pi / 255.0;

constexpr int kSliderLimit = 100;

int Slider(int value) { return std::clamp(value, -kSliderLimit, kSliderLimit); }

// Rounds halves away from zero after the value has been held in single precision, as every curve
// value is: a sine value that lies a hair below a half in double precision rounds up.
int Nearest(float value) { return static_cast<int>(RoundHalfAway(value)); }

float FractionOf(float x) { return x - std::trunc(x); }

// Cuts the 256 inputs into runs of one value and gives what the divisions leave over to the first
// runs and first steps. Three levels give runs of 86, 85 and 85 inputs with the values 0, 128 and
// 255. From 256 levels on, each input has its own run and the curve is the identity.
TransferCurve PosterCurve(int levels) {
  TransferCurve base;
  if (levels <= 1) {
    base.fill(128);
    return base;
  }
  const int longGroups = 256 % levels;
  const int shortLength = 256 / levels;
  const int step = 255 / (levels - 1);
  const int spread = 255 % (levels - 1);
  int i = 0;
  for (int g = 0; i < 256; ++g) {
    const int length = shortLength + (g < longGroups ? 1 : 0);
    const int value = g * step + std::min(g, spread);
    for (int k = 0; k < length && i < 256; ++k) base[static_cast<std::size_t>(i++)] = value;
  }
  return base;
}

}  // namespace

TransferCurve BaseCurve(int kind, int steps) {
  if (kind == kCurvePoster) return PosterCurve(steps);
  TransferCurve base;
  const float periods = static_cast<float>(steps) * kPerPeriod;
  for (int i = 0; i < 256; ++i) {
    const float f = FractionOf(static_cast<float>(i) * periods);
    int value = i;
    switch (kind) {
      case kCurveSquare:
        value = Nearest(static_cast<float>((f >= 0.5f ? -1 : 1) + 1) * 127.5f);
        break;
      case kCurveTriangle:
        value = Nearest((f >= 0.5f ? 1.0f - f : f) * 510.0f);
        break;
      case kCurveSine:
        value = Nearest(static_cast<float>(
            (std::sin(static_cast<double>(i) * static_cast<double>(steps) * kRadiansPerStep) + 1.0) * 127.5));
        break;
      default:
        break;
    }
    base[static_cast<std::size_t>(i)] = value;
  }
  return base;
}

LinearityFactors MakeLinearityFactors(int linearity) {
  LinearityFactors factors;
  const int l = Slider(linearity);
  if (l == 0) {
    factors.fill(1.0f);
    return factors;
  }
  const float k = static_cast<float>(l) * kLinearitySlope;
  // Makes factor times input run from 0 to exactly 255 up to rounding, however strong the bend. A
  // k of 0 would divide by zero here, hence the early return above.
  const float scale = 255.0f / (std::exp(255.0f * k) - 1.0f);
  for (int i = 1; i < 256; ++i) {
    const float x = static_cast<float>(i);
    factors[static_cast<std::size_t>(i)] = (std::exp(x * k) - 1.0f) / x * scale;
  }
  // The formula divides by the input, so input 0 borrows its neighbour's factor.
  factors[0] = factors[1];
  return factors;
}

TransferCurve MakeTransferCurve(int kind, const TransferCurve& base, const LinearityFactors& factors,
                                const BrightAdjustment& adjustment) {
  const int contrast = Slider(adjustment.contrast);
  const int brightness = Slider(adjustment.brightness);
  // The gain counts in hundredths: 1 at contrast -100, 100 at 0 and 10000 at 100.
  const int gain = Nearest(std::pow(100.0f, static_cast<float>(contrast + 100) / 100.0f));
  // Truncates towards zero, so 50 gives 127. The shift stays within -255..255, which keeps the
  // wrapped index below from going negative.
  const int shift = Slider(adjustment.threshold) * 255 / 100;
  int sum = 0;
  for (int value : base) sum += value;
  const int mean = sum / 256;

  TransferCurve values;
  for (std::size_t j = 0; j < 256; ++j) {
    // Contrast stretches the distance from the mean. With gain 10000, mean 127 and base value 130
    // this is 30000 + 12700 = 42700, which the final scale turns into 427 when the factor is 1.
    const LONG bracket = gain * (base[j] - mean) + 100 * mean;
    const float raised = factors[j] * static_cast<float>(bracket) + static_cast<float>(255 * brightness);
    values[j] = Nearest(kFinalScale * raised);
  }

  TransferCurve curve;
  if (kind >= kCurveSquare && kind <= kCurveSine) {
    // Waves wrap around, so what is shifted out at one end comes in at the other.
    for (int j = 0; j < 256; ++j)
      curve[static_cast<std::size_t>((j + shift + 256) % 256)] = values[static_cast<std::size_t>(j)];
  } else {
    // Inputs shifted off the curve repeat the nearest value that stays on it.
    for (int i = 0; i < 256; ++i)
      curve[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(std::clamp(i - shift, 0, 255))];
  }
  // Mirrors after the shift, so an inverted curve appears to move the opposite way.
  if (adjustment.invert == 1) std::reverse(curve.begin(), curve.end());
  return curve;
}

TransferCurve TransferCurveOf(const FilterSettings& settings) {
  const int kind = settings.BrightFilter;
  return MakeTransferCurve(
      kind, BaseCurve(kind, settings.BrightFilterSteps), MakeLinearityFactors(settings.BrightLinear),
      {settings.BrightBright, settings.BrightContrast, settings.BrightTresholt, settings.BrightInvert});
}
