// The mark of the quick view: the full-scan area as a rectangle of quick-scan image pixels, the
// grip zone in its middle, and which of its edges a press of the mouse takes.
#pragma once

#include "platform/kernel/win_types.h"

// The full-scan area in pixels of the last Quick-Scan's image (its scale and origin); right and
// bottom are the pixels just past the area.
RECT MarkOfFullArea();
// The mark back into the full-scan area, through the area's rules, in the order offset X,
// offset Y, width, height (each size from the offset just stored). True when the area changed.
bool MarkIntoFullArea(const RECT& mark);

// The mark shrunk by a quarter of its width on the left and on the right and by a quarter of its
// height at the top and at the bottom.
RECT GripOf(const RECT& mark);

// Which edges follow the mouse when the button goes down at a point: those on whose side of the
// grip zone the point lies (two in a corner zone); none inside it, where the whole mark moves.
struct MarkEdges {
  bool left = false;
  bool right = false;
  bool top = false;
  bool bottom = false;

  bool None() const { return !left && !right && !top && !bottom; }
};
MarkEdges EdgesAt(const RECT& grip, POINT point);

// The cursor of a zone: four ways inside the grip zone, left-right or up-down beside it, the
// diagonals in its corners.
HCURSOR CursorOf(const MarkEdges& edges);

// The edges that follow the mouse put at the point; an edge dragged past the one opposite
// exchanges with it, and it is then that one which follows the mouse.
void MoveEdges(RECT& mark, MarkEdges& edges, POINT point);
