/*
 * Scales colour components by percentage shares, through lookup tables for RGB pixels or directly
 * in a palette copy for palette images, and hands the result to ReducePDFColors at unchanged
 * depth.
 */
#include "filters/colour_separation.h"

#include <cstring>

#include "filters/colour_reduction.h"
#include "filters/filter_frame.h"
#include "filters/shared_tables.h"
#include "platform/kernel/global_memory.h"

namespace {

constexpr int kFullShare = 100;

// Division truncates, so 255 at 50 percent gives 127. With shares up to 100 no result exceeds its
// input, so it still fits the component's bits.
void ScaledTable(SHORT table[256], int share) {
  for (int v = 0; v < 256; ++v) table[v] = static_cast<SHORT>(v * share / kFullShare);
}

void IdentityTable(SHORT table[256]) {
  for (int v = 0; v < 256; ++v) table[v] = static_cast<SHORT>(v);
}

}  // namespace

ResultCode ColorSepPDF(PDFImage& image, int red, int green, int blue) {
  if (const ResultCode r = AcceptImage(FilterKind::kColourSeparation, image)) return r;
  for (int share : {red, green, blue})
    if (share < 0 || share > kFullShare) return filter_result::kNothingToDo;
  if (red == kFullShare && green == kFullShare && blue == kFullShare) return filter_result::kNothingToDo;

  SharedTablesHold hold;
  if (const ResultCode r = hold.Allocate()) return r;
  SharedTables& shared = hold.Tables();
  std::memset(shared.palette, 0, sizeof shared.palette);
  if (image.type == kImageRGB) {
    // Pixel groups run blue, green, red, whereas the palette entries below run red, green, blue;
    // the two orders must not be mixed up.
    ScaledTable(shared.table[0], blue);
    ScaledTable(shared.table[1], green);
    ScaledTable(shared.table[2], red);
  } else {
    // Identity tables at the same depth make ReducePDFColors replace only the palette, leaving the
    // pixel indices as they are.
    for (SHORT* table : shared.table) IdentityTable(table);
    const auto* entries = static_cast<const BYTE*>(GlobalLock(image.palette));
    for (int k = 0; k < image.paletteSize; ++k) {
      const int shares[3] = {red, green, blue};
      for (int c = 0; c < 3; ++c)
        shared.palette[k][c] = static_cast<BYTE>(entries[3 * k + c] * shares[c] / kFullShare);
    }
    GlobalUnlock(image.palette);
  }
  return ReducePDFColors(image, ComponentBits(image), shared.palette, shared.table);
}
