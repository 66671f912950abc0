// The palette computation of palette substitution: which colour codes make up a palette of a given
// size, chosen from how often every code occurs, by one of three algorithms.
#pragma once

#include <span>

#include "platform/kernel/win_types.h"

// Colours reduced to bits bits per component. An RGB code is red << 2 bits | green << bits | blue;
// a gray code is the reduced gray value.
struct ColourCodes {
  bool rgb;
  int bits;

  int Count() const { return 1 << (rgb ? 3 * bits : bits); }
  // Gray: the absolute difference. RGB: the squared distance of the reduced components.
  int Distance(int a, int b) const;
  int Red(int code) const { return rgb ? code >> (2 * bits) : code; }
  int Green(int code) const { return rgb ? (code >> bits) & Mask() : code; }
  int Blue(int code) const { return rgb ? code & Mask() : code; }
  int Mask() const { return (1 << bits) - 1; }
};

enum PaletteAlgorithm { kFrequency = 1, kColourGroups = 2, kMinimumError = 3 };

// Fills entries with codes chosen by the algorithm from the counts of all codes (which it may change):
// "Häufigkeit" takes the most frequent codes, "Farbgruppen" the most frequent after damping each
// chosen code's neighbourhood, "Minimaler Fehler" adds one code at a time, always the one that
// leaves the least total error (count times distance to the nearest entry, over all codes). Reports
// progress through the filters' slot, yields between entries, and returns false when cancelled.
bool ChoosePaletteCodes(int algorithm, const ColourCodes& codes, std::span<LONG> counts,
                        std::span<int> entries);

// For every code the index of the entry that stands for it: the first entry with that code, else
// the nearest entry, the lowest index on equal distances.
void MapCodesToEntries(const ColourCodes& codes, std::span<const int> entries, std::span<BYTE> indexOfCode);
