// The one stretching engine behind every blit and DIB call. A destination span of dstLength
// pixels takes its pixels from a source span of srcLength: destination pixel k takes source
// pixel floor(k x srcLength / dstLength), counted from the other end of the source span when
// mirrored. Equal lengths copy; larger destinations repeat pixels, smaller ones drop them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/surface.h"

// For each destination coordinate from first on, the source coordinate it takes.
struct AxisMap {
  int first = 0;
  std::vector<int> source;

  bool empty() const { return source.empty(); }
  int count() const { return static_cast<int>(source.size()); }
  // Whether the source coordinates run on one by one, as they do when nothing is stretched.
  bool contiguous() const { return !source.empty() && source.back() - source.front() == count() - 1; }
};

// Maps destination [dstStart, dstStart + dstLength) onto source [srcStart, srcStart + srcLength)
// and keeps the destination coordinates inside [clipLow, clipHigh) whose source coordinate lies
// inside [srcLow, srcHigh). The mapping is computed for the whole span before clipping, so that a
// clipped or banded drawing lands exactly where the whole one would.
AxisMap MapAxis(int dstStart, int dstLength, int srcStart, int srcLength, bool mirrored, int clipLow,
                int clipHigh, int srcLow, int srcHigh);

// Something that yields source rows as destination pixels.
class RowSource {
 public:
  virtual ~RowSource() = default;
  // Writes the destination pixels of one row: the pixels of source row `row` at the map's
  // source columns, in the destination's format.
  virtual void Fetch(int row, const AxisMap& columns, std::uint8_t* out) = 0;
};

// Fills the destination pixels that the two maps cover. A destination row that takes the same
// source row as the one above it is copied from that row instead of being converted again.
void StretchRows(Surface& destination, const AxisMap& columns, const AxisMap& rows, RowSource& source);
