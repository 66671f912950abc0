// The screen size of an image extent at a zoom: n >= 2 enlarges n times, -n reduces n times
// (the remainder dropped), 1 keeps it.
#pragma once

constexpr int ZoomedExtent(int extent, int zoom) {
  if (zoom >= 2) return extent * zoom;
  if (zoom <= -1) return extent / -zoom;
  return extent;
}
