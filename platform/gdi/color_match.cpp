#include "platform/gdi/color_match.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

constexpr int kCacheBits = 14;
// Searching every candidate costs less than building the cells until this many colours.
constexpr int kSearchesBeforeCells = 512;
// The colour cube in 16 x 16 x 16 cells of 16 levels per channel.
constexpr int kCellShift = 4;
constexpr int kCellsPerAxis = 256 >> kCellShift;
constexpr std::size_t kCellCount = kCellsPerAxis * kCellsPerAxis * kCellsPerAxis;

int Distance(COLORREF a, COLORREF b) {
  const int dr = GetRValue(a) - GetRValue(b);
  const int dg = GetGValue(a) - GetGValue(b);
  const int db = GetBValue(a) - GetBValue(b);
  return dr * dr + dg * dg + db * db;
}

// The least and the greatest squared distance from a value to any point of [low, high].
std::pair<int, int> AxisDistances(int value, int low, int high) {
  const int nearest = value < low ? low - value : value > high ? value - high : 0;
  const int farthest = std::max(value - low, high - value);
  return {nearest * nearest, farthest * farthest};
}

int CellOf(COLORREF color) {
  return ((GetRValue(color) >> kCellShift) * kCellsPerAxis + (GetGValue(color) >> kCellShift)) *
             kCellsPerAxis +
         (GetBValue(color) >> kCellShift);
}

}  // namespace

int NearestColor(std::span<const COLORREF> candidates, COLORREF color) {
  int best = -1;
  int bestDistance = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const int distance = Distance(candidates[i], color);
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return best;
}

struct ColorTranslator::Cache {
  struct Entry {
    std::uint32_t key = 0;  // the colour plus one bit that marks the entry as filled
    std::uint8_t output = 0;
  };
  std::array<Entry, std::size_t{1} << kCacheBits> entries{};
};

// For each cell, the candidates that can be nearest to some colour in it, in index order: those
// whose least distance to the cell is no more than the smallest greatest distance of any
// candidate. The others are farther from every colour of the cell than that one. A cell's list
// is made when a colour first falls into it.
struct ColorTranslator::Cells {
  static constexpr std::uint32_t kNotMade = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint32_t> start = std::vector<std::uint32_t>(kCellCount, kNotMade);
  std::vector<std::uint16_t> count = std::vector<std::uint16_t>(kCellCount);
  std::vector<std::uint8_t> members;

  // The candidates of the cell a colour falls into.
  std::span<const std::uint8_t> For(COLORREF color, const std::vector<COLORREF>& candidates) {
    const auto cell = static_cast<std::size_t>(CellOf(color));
    if (start[cell] == kNotMade) Make(cell, color, candidates);
    return std::span(members).subspan(start[cell], count[cell]);
  }

  void Make(std::size_t cell, COLORREF color, const std::vector<COLORREF>& candidates) {
    constexpr int kSize = 1 << kCellShift;
    const int r = GetRValue(color) >> kCellShift << kCellShift;
    const int g = GetGValue(color) >> kCellShift << kCellShift;
    const int b = GetBValue(color) >> kCellShift << kCellShift;
    std::array<int, 256> least;
    int bound = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const auto [rNear, rFar] = AxisDistances(GetRValue(candidates[i]), r, r + kSize - 1);
      const auto [gNear, gFar] = AxisDistances(GetGValue(candidates[i]), g, g + kSize - 1);
      const auto [bNear, bFar] = AxisDistances(GetBValue(candidates[i]), b, b + kSize - 1);
      least[i] = rNear + gNear + bNear;
      bound = std::min(bound, rFar + gFar + bFar);
    }
    start[cell] = static_cast<std::uint32_t>(members.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (least[i] <= bound) members.push_back(static_cast<std::uint8_t>(i));
    }
    count[cell] = static_cast<std::uint16_t>(members.size() - start[cell]);
  }
};

ColorTranslator::ColorTranslator(std::vector<COLORREF> candidates, std::vector<std::uint8_t> outputs)
    : candidates_(std::move(candidates)), outputs_(std::move(outputs)), cache_(std::make_unique<Cache>()) {}

ColorTranslator::~ColorTranslator() = default;

int ColorTranslator::Search(COLORREF color) {
  if (!cells_ && ++searches_ > kSearchesBeforeCells) cells_ = std::make_unique<Cells>();
  if (!cells_) return NearestColor(candidates_, color);
  int best = -1;
  int bestDistance = std::numeric_limits<int>::max();
  for (const std::uint8_t i : cells_->For(color, candidates_)) {
    // Without branches: the comparisons of a search are as good as random.
    const int distance = Distance(candidates_[i], color);
    const bool closer = distance < bestDistance;
    best = closer ? i : best;
    bestDistance = closer ? distance : bestDistance;
  }
  return best;
}

std::uint8_t ColorTranslator::Map(COLORREF color) {
  constexpr std::uint32_t kFilled = 0x01000000;
  const std::uint32_t key = (color & 0x00FFFFFF) | kFilled;
  Cache::Entry& entry = cache_->entries[(key * 0x9E3779B1u) >> (32 - kCacheBits)];
  if (entry.key != key) {
    const int nearest = Search(color);
    entry.key = key;
    entry.output = nearest < 0 ? 0 : outputs_[static_cast<std::size_t>(nearest)];
  }
  return entry.output;
}
