#include "filters/palette_computation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "base/pump_messages.h"
#include "filters/filter_frame.h"
#include "image/small_routines.h"

namespace {

// "Farbgruppen" damps the counts of the codes near a chosen one by these percentages, indexed by
// distance x 8 / bits; codes further away keep their counts.
constexpr int kGroupFactors[] = {0, 10, 33, 50, 60, 70, 80, 90, 95, 99};
constexpr int kGroupReach = 9;

int SquareRootBelow(int limit) {  // the largest r with r * r < limit, for limit > 0
  int r = 0;
  while ((r + 1) * (r + 1) < limit) ++r;
  return r;
}

// Visits every code whose distance to code is less than limit, with that distance.
template <class Visit>
void ForEachNearer(const ColourCodes& codes, int code, int limit, Visit visit) {
  if (limit <= 0) return;
  const int last = codes.Mask();
  if (!codes.rgb) {
    const int from = std::max(0, code - limit + 1);
    const int to = std::min(last, code + limit - 1);
    for (int j = from; j <= to; ++j) visit(j, std::abs(j - code));
    return;
  }
  const int red = codes.Red(code), green = codes.Green(code), blue = codes.Blue(code);
  const int reach = SquareRootBelow(limit);
  for (int r = std::max(0, red - reach); r <= std::min(last, red + reach); ++r) {
    const int dr = (r - red) * (r - red);
    const int reachGreen = SquareRootBelow(limit - dr);
    for (int g = std::max(0, green - reachGreen); g <= std::min(last, green + reachGreen); ++g) {
      const int drg = dr + (g - green) * (g - green);
      const int reachBlue = SquareRootBelow(limit - drg);
      const int base = (r << (2 * codes.bits)) | (g << codes.bits);
      for (int b = std::max(0, blue - reachBlue); b <= std::min(last, blue + reachBlue); ++b)
        visit(base | b, drg + (b - blue) * (b - blue));
    }
  }
}

struct CountRecord {
  LONG count;
  LONG code;
};

int CompareCounts(const void* a, const void* b) {
  const LONG left = static_cast<const CountRecord*>(a)->count;
  const LONG right = static_cast<const CountRecord*>(b)->count;
  return left < right ? -1 : left > right ? 1 : 0;
}

// The most frequent codes, most frequent first. Codes of equal counts come in the order the sort
// leaves them in, so the sort must be exactly the program's Shell sort.
bool Frequency(const ColourCodes& codes, std::span<const LONG> counts, std::span<int> entries) {
  const int total = static_cast<int>(entries.size());
  if (!ReportProgress(total - 1, total)) return false;
  const int n = codes.Count();
  std::vector<CountRecord> order(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) order[static_cast<std::size_t>(k)] = {counts[static_cast<std::size_t>(k)], k};
  SortRecords(order.data(), n, sizeof(CountRecord), CompareCounts);
  for (int i = 0; i < total; ++i)
    entries[static_cast<std::size_t>(i)] = order[static_cast<std::size_t>(n - 1 - i)].code;
  return true;
}

// The products of a count and a factor are taken in 64 bits: counts of a large image times 99
// overflow 32.
bool ColourGroups(const ColourCodes& codes, std::span<LONG> counts, std::span<int> entries) {
  const int total = static_cast<int>(entries.size());
  const int n = codes.Count();
  for (int i = 0; i < total; ++i) {
    if (!ReportProgress(i, total)) return false;
    int chosen = 0;
    for (int k = 1; k < n; ++k)
      if (counts[static_cast<std::size_t>(k)] > counts[static_cast<std::size_t>(chosen)]) chosen = k;
    entries[static_cast<std::size_t>(i)] = chosen;
    counts[static_cast<std::size_t>(chosen)] = 0;
    for (int k = 0; k < n; ++k) {
      LONG& count = counts[static_cast<std::size_t>(k)];
      if (count == 0) continue;
      const int index = codes.Distance(k, chosen) * 8 / codes.bits;
      if (index > kGroupReach) continue;
      const std::int64_t product = std::int64_t{count} * kGroupFactors[index];
      count = RoundHalfAway(static_cast<double>(product) / 100.0);
    }
    PumpMessages();
  }
  return true;
}

// Adding candidate j as the next entry leaves the error E(j) = sum over codes k of count(k) x
// min(D(k), d(k, j)), D(k) being k's distance to its nearest entry so far. The lowest E is the
// highest gain(j) = sum of count(k) x max(0, D(k) - d(k, j)), since the rest is the same for every
// candidate. The gains are kept up to date as entries are added: only codes that come nearer to the
// new entry change them, and only at the candidates nearer to those codes than their old D. So each
// entry costs about the codes it takes over times the candidates around them, instead of every
// code for every candidate. All sums are exact 64-bit integers: count times distance over a large
// image overflows 32 bits.
bool MinimumError(const ColourCodes& codes, std::span<const LONG> counts, std::span<int> entries) {
  struct Occurring {
    int code;
    std::int64_t count;
    int nearest;  // distance to the nearest entry
  };
  const int n = codes.Count();
  std::vector<Occurring> occurring;
  for (int k = 0; k < n; ++k)
    if (counts[static_cast<std::size_t>(k)] != 0)
      occurring.push_back({k, counts[static_cast<std::size_t>(k)], 0});
  std::vector<std::int64_t> gain(static_cast<std::size_t>(n), 0);

  const int total = static_cast<int>(entries.size());
  for (int i = 0; i < total; ++i) {
    if (!ReportProgress(i, total)) return false;
    int chosen = 0;
    if (i == 0) {
      // No entry yet: the error is the candidate's own distance to every code.
      std::int64_t least = std::numeric_limits<std::int64_t>::max();
      for (int j = 0; j < n; ++j) {
        std::int64_t error = 0;
        for (const Occurring& o : occurring) error += o.count * codes.Distance(o.code, j);
        if (error < least) {
          least = error;
          chosen = j;
        }
      }
    } else {
      for (int j = 1; j < n; ++j)
        if (gain[static_cast<std::size_t>(j)] > gain[static_cast<std::size_t>(chosen)]) chosen = j;
    }
    entries[static_cast<std::size_t>(i)] = chosen;

    for (Occurring& o : occurring) {
      const int d = codes.Distance(o.code, chosen);
      if (i == 0) {
        o.nearest = d;
        ForEachNearer(codes, o.code, d,
                      [&](int j, int dj) { gain[static_cast<std::size_t>(j)] += o.count * (d - dj); });
      } else if (d < o.nearest) {
        const int old = o.nearest;
        ForEachNearer(codes, o.code, old, [&](int j, int dj) {
          gain[static_cast<std::size_t>(j)] -= o.count * (old - dj - std::max(0, d - dj));
        });
        o.nearest = d;
      }
    }
    PumpMessages();
  }
  return true;
}

}  // namespace

int ColourCodes::Distance(int a, int b) const {
  if (!rgb) return std::abs(a - b);
  const int dr = Red(a) - Red(b), dg = Green(a) - Green(b), db = Blue(a) - Blue(b);
  return dr * dr + dg * dg + db * db;
}

bool ChoosePaletteCodes(int algorithm, const ColourCodes& codes, std::span<LONG> counts,
                        std::span<int> entries) {
  switch (algorithm) {
    case kFrequency:
      return Frequency(codes, counts, entries);
    case kColourGroups:
      return ColourGroups(codes, counts, entries);
    case kMinimumError:
      return MinimumError(codes, counts, entries);
  }
  return false;
}

void MapCodesToEntries(const ColourCodes& codes, std::span<const int> entries, std::span<BYTE> indexOfCode) {
  const int n = codes.Count();
  const int total = static_cast<int>(entries.size());
  for (int k = 0; k < n; ++k) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < total && bestDistance > 0; ++i) {
      const int d = codes.Distance(k, entries[static_cast<std::size_t>(i)]);
      if (d < bestDistance) {
        bestDistance = d;
        best = i;
      }
    }
    indexOfCode[static_cast<std::size_t>(k)] = static_cast<BYTE>(best);
  }
}
