/*
 * Unpacks the three colour groups of a line into one buffer, a byte per pixel. Each Split
 * overwrites the last, so the colour pointers show only the latest line.
 */
#include "formats/rgb_split.h"

#include "image/line_packing.h"
#include "image/small_routines.h"

RGBSplit::RGBSplit(int width, int bitsPerColour, bool scaled)
    : width_(width),
      bits_(bitsPerColour),
      scaled_(scaled),
      groupBytes_(bitsPerColour * PlaneBytes(width)),
      groupWidth_(static_cast<DWORD>(RoundUp(width, 8))),
      buffer_(3 * groupWidth_) {}

void RGBSplit::Split(const BYTE* line) {
  // At width 10 each group takes 16 bytes: blue starts at 0, green at 16 and red at 32.
  BYTE* blue = buffer_.data();
  PlanesToChunky8(line, blue, width_, bits_, scaled_);
  PlanesToChunky8(line + groupBytes_, blue + groupWidth_, width_, bits_, scaled_);
  PlanesToChunky8(line + 2 * groupBytes_, blue + 2 * groupWidth_, width_, bits_, scaled_);
}
