/*
 * Converts the full-scan area between inches and quick-scan image pixels and works out how the
 * mouse changes the mark. A drag takes its edges from EdgesAt on the rectangle of GripOf, moves
 * them with MoveEdges and stores the result with MarkIntoFullArea. The functions keep no state of
 * their own: the area is in the scan settings, the scale and origin in the quick-scan image.
 */
#include "dialogs/scan/quick_mark.h"

#include <utility>

#include "document/cursors.h"
#include "image/small_routines.h"
#include "scan/quick_scan.h"
#include "scan/scan_field_rules.h"
#include "scan/scan_settings.h"

namespace {

int Pixel(double inches, double scale) { return static_cast<int>(RoundHalfAway(inches * scale)); }

}  // namespace

RECT MarkOfFullArea() {
  const ScanSettings& s = ProgramScanSettings();
  const QuickPlacement& q = QuickScanImage().placement;
  const double sx = q.scaleX, sy = q.scaleY, ox = q.originX, oy = q.originY;
  const double offsetX = s.fullOffsetX, offsetY = s.fullOffsetY;
  // The far edges are offset plus size, less the origin. With origin 0.5, scale 100, offset 1 and
  // width 2, left is 50 and right is 250.
  return RECT{Pixel(offsetX - ox, sx), Pixel(offsetY - oy, sy), Pixel(s.fullWidth - ox + offsetX, sx),
              Pixel(s.fullHeight - oy + offsetY, sy)};
}

bool MarkIntoFullArea(const RECT& mark) {
  const QuickPlacement& q = QuickScanImage().placement;
  // Without a positive scale the divisions below have no usable result, so the area stays as it
  // is.
  if (q.scaleX <= 0 || q.scaleY <= 0) return false;
  const ScanSettings& s = ProgramScanSettings();
  const double sx = q.scaleX, sy = q.scaleY, ox = q.originX, oy = q.originY;
  bool changed = SetFullArea(AreaPart::kOffsetX, static_cast<float>(mark.left / sx + ox));
  changed |= SetFullArea(AreaPart::kOffsetY, static_cast<float>(mark.top / sy + oy));
  // s refers to the live settings, so this is the offset as the rules left it two calls earlier.
  // For right 250, scale 100, origin 0.5 and offset 1 the width is 2.5 - 1 + 0.5 = 2.
  changed |= SetFullArea(AreaPart::kWidth, static_cast<float>(mark.right / sx - s.fullOffsetX + ox));
  changed |= SetFullArea(AreaPart::kHeight, static_cast<float>(mark.bottom / sy - s.fullOffsetY + oy));
  return changed;
}

RECT GripOf(const RECT& mark) {
  // Whole-number division: a mark from 50 to 250 gets a grip from 100 to 200, and one narrower
  // than 4 pixels is all grip across.
  const int quarterWidth = (mark.right - mark.left) / 4;
  const int quarterHeight = (mark.bottom - mark.top) / 4;
  return RECT{mark.left + quarterWidth, mark.top + quarterHeight, mark.right - quarterWidth,
              mark.bottom - quarterHeight};
}

MarkEdges EdgesAt(const RECT& grip, POINT point) {
  MarkEdges edges;
  edges.left = point.x < grip.left;
  edges.right = !edges.left && point.x >= grip.right;
  edges.top = point.y < grip.top;
  edges.bottom = !edges.top && point.y >= grip.bottom;
  return edges;
}

HCURSOR CursorOf(const MarkEdges& edges) {
  const ProgramCursors& cursors = Cursors();
  const bool across = edges.left || edges.right;
  const bool along = edges.top || edges.bottom;
  if (across && along)
    return (edges.left && edges.top) || (edges.right && edges.bottom) ? cursors.sizeNWSE : cursors.sizeNESW;
  if (across) return cursors.sizeWE;
  if (along) return cursors.sizeNS;
  return cursors.size;
}

void MoveEdges(RECT& mark, MarkEdges& edges, POINT point) {
  if (edges.left) mark.left = point.x;
  if (edges.right) mark.right = point.x;
  if (edges.top) mark.top = point.y;
  if (edges.bottom) mark.bottom = point.y;
  // With right at 250, a left edge dragged to 300 gives a mark from 250 to 300, and edges.right is
  // now the flag set, so the next step moves the right edge. Equal edges are left alone; the mark
  // may be empty.
  if (mark.left > mark.right) {
    std::swap(mark.left, mark.right);
    std::swap(edges.left, edges.right);
  }
  if (mark.top > mark.bottom) {
    std::swap(mark.top, mark.bottom);
    std::swap(edges.top, edges.bottom);
  }
}
