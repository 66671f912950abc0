/*
 * Stretches by working out each axis separately and then filling the covered rows. MapAxis lists
 * the source coordinate for each visible destination coordinate, and StretchRows walks the row
 * map, asking the RowSource for pixels or repeating the row above. The maps must already be
 * clipped to the destination, since StretchRows tests them only for being empty.
 */
#include "platform/gdi/stretch.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/pixel_format.h"

AxisMap MapAxis(int dstStart, int dstLength, int srcStart, int srcLength, bool mirrored, int clipLow,
                int clipHigh, int srcLow, int srcHigh) {
  AxisMap map;
  if (dstLength <= 0 || srcLength <= 0) return map;
  const int low = std::max(dstStart, clipLow);
  const int high = std::min(dstStart + dstLength, clipHigh);
  for (int d = low; d < high; ++d) {
    // 64 bits hold products such as 50000 x 50000, which overflow an int.
    const auto k = static_cast<std::int64_t>(d - dstStart);
    const int step = static_cast<int>(k * srcLength / dstLength);
    // Stretching 2 pixels to 4 gives steps 0, 0, 1, 1; mirrored, the offsets from srcStart are 1,
    // 1, 0, 0.
    const int s = mirrored ? srcStart + srcLength - 1 - step : srcStart + step;
    if (s < srcLow || s >= srcHigh) {
      // The source coordinates run one way, so the ones inside the source form one run.
      if (!map.empty()) break;
      continue;
    }
    if (map.empty()) map.first = d;
    map.source.push_back(s);
  }
  return map;
}

void StretchRows(Surface& destination, const AxisMap& columns, const AxisMap& rows, RowSource& source) {
  if (columns.empty() || rows.empty()) return;
  const auto bytesPerPixel = static_cast<std::size_t>(FormatOps(destination.format()).bytesPerPixel);
  const std::size_t offset = static_cast<std::size_t>(columns.first) * bytesPerPixel;
  const std::size_t rowBytes = static_cast<std::size_t>(columns.count()) * bytesPerPixel;
  for (int j = 0; j < rows.count(); ++j) {
    std::uint8_t* out = destination.Row(rows.first + j) + offset;
    // Rows are filled top down, so the row above is already complete when it is copied.
    if (j > 0 && rows.source[static_cast<std::size_t>(j)] == rows.source[static_cast<std::size_t>(j) - 1]) {
      std::memcpy(out, destination.Row(rows.first + j - 1) + offset, rowBytes);
    } else {
      source.Fetch(rows.source[static_cast<std::size_t>(j)], columns, out);
    }
  }
}
