/*
 * Stateless helpers: integer rounding, conversion from double to integer, list field extraction
 * and an in-place sort of untyped records. Both conversions from double end in SaturatingCast, so
 * neither can overflow. The sort knows its records only as blocks of bytes and moves them with
 * memcpy, so it suits plain data whose order the caller's compare function decides.
 */
#include "image/small_routines.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Out-of-range values (and NaN) would make the conversion undefined; they end at the nearest
// limit instead (NaN at 0).
template <class Int>
Int SaturatingCast(double x) {
  if (std::isnan(x)) return 0;
  if (x <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (x >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(x);
}

}  // namespace

int RoundUp(int a, int m) { return a % m == 0 ? a : a + m - a % m; }

LONG RoundUp32(LONG a, LONG m) { return a % m == 0 ? a : a + m - a % m; }

int RoundDown(int a, int m) { return a - a % m; }

int RoundNearest(int a, int m) {
  // The remainder takes the sign of a, so a negative a needs one more step down to reach the
  // multiple below it. For a = -7 and m = 5 the remainder is -2 and below is -10; the distance 3
  // doubled is at least 5, which gives -5.
  const int below = a % m >= 0 ? a - a % m : a - a % m - m;
  return 2 * (a - below) >= m ? below + m : below;
}

int HighestBit(LONG v) { return static_cast<int>(std::bit_width(static_cast<DWORD>(v))) - 1; }

int LimitValue(int v, int low, int high) {
  if (v < low) return low;
  return v > high ? high : v;
}

int TruncToInt(double x) { return SaturatingCast<int>(x); }

LONG RoundHalfAway(double x) {
  const double whole = std::trunc(x);
  const double fraction = x - whole;
  // The step away from zero is made in double, so a result outside LONG still reaches the cast as
  // a number it can limit.
  if (fraction <= -0.5) return SaturatingCast<LONG>(whole - 1);
  if (fraction >= 0.5) return SaturatingCast<LONG>(whole + 1);
  return SaturatingCast<LONG>(whole);
}

void GetListField(std::string& dest, std::string_view list, char sep, int n) {
  std::size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t next = list.find(sep, start);
    if (next == std::string_view::npos) {
      dest.clear();
      return;
    }
    start = next + 1;
  }
  // Field 2 of "8|64|512" starts at 2 and the next separator is at 4, so two characters are taken.
  // For the last field find gives npos, and substr cuts the huge length at the end of the list.
  // The text is built before it is assigned, so list may be a view of dest.
  dest = std::string(list.substr(start, list.find(sep, start) - start));
}

int SortRecords(void* base, int n, int size, int (*compare)(const void* a, const void* b)) {
  constexpr int kLargestRecord = 256;
  if (size > kLargestRecord) return 0;
  auto* records = static_cast<BYTE*>(base);
  const auto bytes = static_cast<std::size_t>(size);
  BYTE swap[kLargestRecord];
  const auto record = [&](int k) { return records + static_cast<std::size_t>(k) * bytes; };
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = gap; i < n; ++i) {
      // A record moves down in steps of gap until its lower neighbour is not greater. Equal
      // records end the loop without an exchange.
      for (int j = i - gap; j >= 0 && compare(record(j), record(j + gap)) > 0; j -= gap) {
        std::memcpy(swap, record(j), bytes);
        std::memcpy(record(j), record(j + gap), bytes);
        std::memcpy(record(j + gap), swap, bytes);
      }
    }
  }
  return 1;
}

void HugeCopy(void* dest, const void* source, DWORD count) { std::memmove(dest, source, count); }

void HugeFill(void* dest, BYTE value, DWORD count) { std::memset(dest, value, count); }
