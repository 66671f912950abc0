/*
 * Prepares the lookup tables for a change of depth and leaves the rewriting of the image to
 * ReducePDFColors. For RGB and gray images the table converts component values; for palette images
 * it maps old indices to those of a compacted palette.
 */
#include "filters/colour_depth.h"

#include <algorithm>
#include <cstring>

#include "filters/colour_reduction.h"
#include "filters/filter_frame.h"
#include "filters/shared_tables.h"
#include "image/small_routines.h"
#include "platform/kernel/global_memory.h"

namespace {

// Starts as the identity because equal depths must leave all 256 entries unchanged for
// ReducePDFColors to see that nothing changes. Going from 2 to 4 bits, 2 becomes 170 >> 4 = 10;
// going from 8 to 4, 200 becomes 12.
void DepthTable(SHORT table[256], int from, int to) {
  for (int v = 0; v < 256; ++v) table[v] = static_cast<SHORT>(v);
  if (to > from)
    for (int v = 0; v < (1 << from); ++v) table[v] = static_cast<SHORT>(ExpandBits(v, from) >> (8 - to));
  else if (to < from)
    for (int v = 0; v < (1 << from); ++v) table[v] = static_cast<SHORT>(v >> (from - to));
}

}  // namespace

ResultCode ColorDepthPDF(PDFImage& image, int bits) {
  if (const ResultCode r = AcceptImage(FilterKind::kColourDepth, image)) return r;
  if (bits < 1 || bits > 8) return filter_result::kNothingToDo;
  SharedTablesHold hold;
  if (const ResultCode r = hold.Allocate()) return r;
  SharedTables& shared = hold.Tables();

  int newBits = bits;
  if (image.type == kImagePalette) {
    const auto* entries = static_cast<const BYTE(*)[3]>(GlobalLock(image.palette));
    // Here bits is the depth of the palette's colours, while the size returned decides the width
    // of the pixel indices.
    const int size = CompressPalette(image.paletteSize, entries, bits, shared.palette, shared.table[0]);
    GlobalUnlock(image.palette);
    // Colours that all merge into one still make an image of one bit, the second entry white.
    newBits = std::max(1, HighestBit(size));
  } else {
    DepthTable(shared.table[0], ComponentBits(image), bits);
  }
  // ReducePDFColors reads one table per colour group, and all components change depth alike.
  std::memcpy(shared.table[1], shared.table[0], sizeof shared.table[0]);
  std::memcpy(shared.table[2], shared.table[0], sizeof shared.table[0]);
  return ReducePDFColors(image, newBits, shared.palette, shared.table);
}
