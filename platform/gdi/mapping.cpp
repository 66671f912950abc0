/*
 * Converts between logical and device coordinates by shifting to one origin, scaling by the ratio
 * of the extents and adding the other origin. Both directions share one rounding helper and need
 * non-zero extents.
 */
#include "platform/gdi/mapping.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// value x numerator / denominator, rounded to the nearest integer with halves away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
  // The product is taken in 64 bits because two ints can overflow 32.
  const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
  const std::int64_t half = std::llabs(denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  // Rounding works on the magnitude so that both signs behave alike: 5 x 1 / 2 gives (5 + 1) / 2 =
  // 3, and -5 gives -3.
  const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(denominator);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace

POINT Mapping::ToDevice(POINT logical) const {
  return POINT{viewportOrg.x + ScaleRounded(logical.x - windowOrg.x, viewportExt.x, windowExt.x),
               viewportOrg.y + ScaleRounded(logical.y - windowOrg.y, viewportExt.y, windowExt.y)};
}

POINT Mapping::ToLogical(POINT device) const {
  return POINT{windowOrg.x + ScaleRounded(device.x - viewportOrg.x, windowExt.x, viewportExt.x),
               windowOrg.y + ScaleRounded(device.y - viewportOrg.y, windowExt.y, viewportExt.y)};
}

int Mapping::WidthToLogical(int pixels) const {
  // A size is a distance, so the origins play no part and the sign of a turned axis is dropped.
  return std::abs(ScaleRounded(pixels, windowExt.x, viewportExt.x));
}

int Mapping::HeightToLogical(int pixels) const {
  return std::abs(ScaleRounded(pixels, windowExt.y, viewportExt.y));
}

RECT Mapping::ToDevice(const RECT& logical) const {
  const POINT a = ToDevice(POINT{logical.left, logical.top});
  const POINT b = ToDevice(POINT{logical.right, logical.bottom});
  // With a viewport extent of -1 in y, top 0 and bottom 10 map to 0 and -10, and min and max put
  // them back in order.
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
