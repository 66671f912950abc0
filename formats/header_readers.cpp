/*
 * Helpers for figures taken from file headers, where a result too large for 64 bits stays at the
 * maximum instead of wrapping round to a small, believable number.
 */
#include "formats/header_readers.h"

#include <limits>

#include "resources/program_text.h"

namespace {

constexpr std::uint64_t kSaturated = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kLargestResolution = 0xFFFF;

}  // namespace

FactsReading FactsMessage(UINT message) { return FactsReading{{}, message}; }

std::string KindText(UINT textNumber) {
  return textNumber != 0 ? ProgramText(textNumber, 80) : std::string();
}

// Shifting a 64-bit value by 64 or more is undefined, hence the limit.
std::uint64_t PowerOfTwo(std::uint64_t n) { return n < 64 ? std::uint64_t{1} << n : kSaturated; }

std::uint64_t FactProduct(std::initializer_list<std::int64_t> factors) {
  std::uint64_t product = 1;
  for (const std::int64_t factor : factors) {
    // Leaving here also keeps a zero out of the division below.
    if (factor <= 0) return 0;
    const auto f = static_cast<std::uint64_t>(factor);
    // Dividing first finds the overflow before it happens: with 2^40 so far and a factor of 2^30,
    // the limit is 2^34 - 1, so the product saturates.
    product = product > kSaturated / f ? kSaturated : product * f;
  }
  return product;
}

int FactResolution(std::uint64_t dpi) { return dpi <= kLargestResolution ? static_cast<int>(dpi) : 0; }
