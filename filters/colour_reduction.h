// The colour-reduction core of colour separation and colour depth: every component (or gray value,
// or palette index) of an image through a lookup table, stored with a possibly different number of
// bits; and the compaction of a palette reduced to fewer bits per component.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

// Passes every value through its group's table (blue, green, red; gray values and palette indices
// through the first) and stores the low byte with newBits bits per component. When the depth stays
// and every table is the identity, a palette image only takes the given palette (the palette-only
// ending) and other images give 2013. A palette output takes the first 2^newBits entries of the
// palette.
ResultCode ReducePDFColors(PDFImage& image, int newBits, const BYTE palette[256][3],
                           const SHORT tables[3][256]);

// A byte reduced to its top bits and expanded again by bit replication.
int ReduceComponent(int value, int bits);

// Reduces the count entries of a palette to bits bits per component, keeps the first of entries that
// became equal and moves the later ones down. Fills newPalette (the distinct entries, then white)
// and index (the new index of every old one; entries from count on keep their own index), and
// returns the new size: the smallest power of two that holds the distinct entries.
int CompressPalette(int count, const BYTE palette[][3], int bits, BYTE newPalette[256][3], SHORT index[256]);

// The smallest number of bits per component (1 to 7) that reproduces every entry when reduced and
// expanded again; 8 when there is none.
int EffectivePaletteDepth(const BYTE palette[][3], int count);
