/*
 * Applies lookup tables to the pixels of an image and compacts palettes for such a pass.
 * CompressPalette yields both the new palette and the index table that moves pixels over to it, so
 * the two belong together. ReducePDFColors first looks for cases that need no pixel work, then
 * unpacks, maps and packs each line group by group.
 */
#include "filters/colour_reduction.h"

#include <cstring>

#include "filters/filter_frame.h"
#include "platform/kernel/global_memory.h"

namespace {

// Checks all 256 entries, even those beyond the image's depth, so callers must fill the unused
// tail with the identity too.
bool IsIdentity(const SHORT table[256]) {
  for (int v = 0; v < 256; ++v)
    if (table[v] != v) return false;
  return true;
}

void ReplacePalette(PDFImage& image, const BYTE palette[256][3]) {
  auto* entries = static_cast<BYTE*>(GlobalLock(image.palette));
  std::memcpy(entries, palette, static_cast<std::size_t>(image.paletteSize) * 3);
  GlobalUnlock(image.palette);
}

bool SameEntry(const BYTE a[3], const BYTE b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

}  // namespace

ResultCode ReducePDFColors(PDFImage& image, int newBits, const BYTE palette[256][3],
                           const SHORT tables[3][256]) {
  const int groups = ColourGroups(image);
  const int bits = ComponentBits(image);
  bool identity = newBits == bits;
  for (int g = 0; g < groups && identity; ++g) identity = IsIdentity(tables[g]);
  if (identity) {
    if (image.type != kImagePalette) return filter_result::kNothingToDo;
    ReplacePalette(image, palette);
    return FinishPaletteOnly(image);
  }

  WorkLines work;
  if (const ResultCode r = work.Allocate(groups, image.width)) return r;
  // Reading and writing need separate codecs because the bits per component may differ.
  const LineCodec in(groups, bits, image.width);
  const LineCodec out(groups, newBits, image.width);
  const FilterOutput output{image.type, groups * newBits, palette[0]};
  return RunLineFilter(image, output, [&](FilterInput& input, int y, BYTE* target) {
    const BYTE* source = input.Line(y);
    if (!source) return false;
    for (int g = 0; g < groups; ++g) {
      BYTE* values = work[g];
      const SHORT* table = tables[g];
      in.Unpack(source, g, values);
      for (int x = 0; x < work.LineBytes(); ++x) values[x] = static_cast<BYTE>(table[values[x]]);
      out.Pack(target, g, values);
    }
    return true;
  });
}

// With 3 bits, 200 keeps its top bits 110 and expands to 11011011, which is 219.
int ReduceComponent(int value, int bits) { return ExpandBits(value >> (8 - bits), bits); }

// Expects at most 256 entries. For colours A, B, A, C the third entry merges into the first: the
// index becomes 0, 1, 0, 2, three entries remain, and the returned size is 4 with white as the
// last.
int CompressPalette(int count, const BYTE palette[][3], int bits, BYTE newPalette[256][3], SHORT index[256]) {
  for (int k = 0; k < 256; ++k) index[k] = static_cast<SHORT>(k);
  int n = 0;
  for (int k = 0; k < count; ++k, ++n)
    for (int c = 0; c < 3; ++c) newPalette[k][c] = static_cast<BYTE>(ReduceComponent(palette[k][c], bits));
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n;) {
      if (!SameEntry(newPalette[j], newPalette[i])) {
        ++j;
        continue;
      }
      // The next entry moves into place j, so j does not advance after a merge.
      std::memmove(newPalette[j], newPalette[j + 1], static_cast<std::size_t>(n - j - 1) * 3);
      --n;
      // Keeps the index in step with the move: references to the removed entry go to the one kept,
      // and later ones drop by one.
      for (int k = 0; k < count; ++k) {
        if (index[k] == j)
          index[k] = static_cast<SHORT>(i);
        else if (index[k] > j)
          --index[k];
      }
    }
  }
  for (int k = n; k < 256; ++k) std::memset(newPalette[k], 255, 3);
  int size = 1;
  while (size < n) size *= 2;
  return size;
}

int EffectivePaletteDepth(const BYTE palette[][3], int count) {
  // Tries the smallest depth first. A component of 136 fails at 1, 2 and 3 bits (255, 170, 146)
  // and is reproduced at 4. An empty palette gives 1.
  for (int bits = 1; bits < 8; ++bits) {
    bool exact = true;
    for (int k = 0; k < count && exact; ++k)
      for (int c = 0; c < 3 && exact; ++c) exact = ReduceComponent(palette[k][c], bits) == palette[k][c];
    if (exact) return bits;
  }
  return 8;
}
