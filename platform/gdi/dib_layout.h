// Reading a DIB's information block: the header of either kind and exactly the colour entries
// it declares.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/kernel/win_types.h"

struct DibLayout {
  int width = 0;
  int height = 0;  // rows, bottom row first
  int bitCount = 0;
  std::size_t stride = 0;        // bytes per row, padded to 4
  std::vector<COLORREF> colors;  // the colour table (empty for 24 bits)
};

// The header alone (no colours read): nullptr, a header of another size, a compression, a
// plane count or bit count not taken, or a size below 1 x 1 give nothing.
std::optional<DibLayout> ReadDibHeader(const void* header);
// The header and its colour table; also nothing for a colour use other than DIB_RGB_COLORS.
std::optional<DibLayout> ReadDibLayout(const void* info, UINT usage);

// The full colour table of a bit count: 2, 16, 256 entries; none for 24 bits.
int FullColorTable(int bitCount);
