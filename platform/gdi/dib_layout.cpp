/*
 * Turns a DIB information block into a DibLayout, or into nothing when the header isn't accepted.
 * The size in the first DWORD selects the header type, Describe checks the dimensions and derives
 * the stride, and ReadDibLayout then reads the colour table straight after the header. Everything
 * is copied out, so the result holds no pointer into the caller's block.
 */
#include "platform/gdi/dib_layout.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/dib.h"

namespace {

// Rows wider than this would overflow the row arithmetic of the converters.
constexpr int kMaxWidth = 1 << 24;

bool BitCountTaken(int bitCount) { return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24; }

template <class Header>
Header ReadHeader(const void* info) {
  Header header;
  // Copying instead of casting the pointer lets the block start at an address that isn't aligned
  // for Header.
  std::memcpy(&header, info, sizeof header);
  return header;
}

template <class Entry>
std::vector<COLORREF> ReadColors(const void* table, int count) {
  std::vector<COLORREF> colors(static_cast<std::size_t>(count));
  const auto* bytes = static_cast<const std::uint8_t*>(table);
  for (int k = 0; k < count; ++k) {
    Entry entry;
    std::memcpy(&entry, bytes + static_cast<std::size_t>(k) * sizeof(Entry), sizeof entry);
    // The entry size tells the two kinds apart at compile time. The other branch is discarded,
    // which it must be, since each entry type lacks the other's field names.
    if constexpr (sizeof(Entry) == sizeof(RGBQUAD)) {
      colors[static_cast<std::size_t>(k)] = RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
    } else {
      colors[static_cast<std::size_t>(k)] = RGB(entry.rgbtRed, entry.rgbtGreen, entry.rgbtBlue);
    }
  }
  return colors;
}

std::optional<DibLayout> Describe(int width, int height, int planes, int bitCount) {
  if (width < 1 || width > kMaxWidth || height < 1 || planes != 1 || !BitCountTaken(bitCount))
    return std::nullopt;
  DibLayout layout;
  layout.width = width;
  layout.height = height;
  layout.bitCount = bitCount;
  // Row bits are rounded up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) /
  // 32 = 4 units, so 16 bytes.
  layout.stride = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
  return layout;
}

DWORD HeaderSize(const void* header) {
  DWORD size;
  std::memcpy(&size, header, sizeof size);
  return size;
}

}  // namespace

int FullColorTable(int bitCount) { return bitCount <= 8 ? 1 << bitCount : 0; }

std::optional<DibLayout> ReadDibHeader(const void* header) {
  if (!header) return std::nullopt;
  const DWORD size = HeaderSize(header);
  if (size == sizeof(BITMAPINFOHEADER)) {
    const auto info = ReadHeader<BITMAPINFOHEADER>(header);
    if (info.biCompression != BI_RGB) return std::nullopt;
    return Describe(info.biWidth, info.biHeight, info.biPlanes, info.biBitCount);
  }
  if (size == sizeof(BITMAPCOREHEADER)) {
    const auto core = ReadHeader<BITMAPCOREHEADER>(header);
    return Describe(core.bcWidth, core.bcHeight, core.bcPlanes, core.bcBitCount);
  }
  return std::nullopt;
}

std::optional<DibLayout> ReadDibLayout(const void* info, UINT usage) {
  if (usage != DIB_RGB_COLORS) return std::nullopt;
  auto layout = ReadDibHeader(info);
  if (!layout) return std::nullopt;
  const DWORD size = HeaderSize(info);
  const auto* table = static_cast<const std::uint8_t*>(info) + size;
  const int full = FullColorTable(layout->bitCount);
  if (size == sizeof(BITMAPCOREHEADER)) {
    layout->colors = ReadColors<RGBTRIPLE>(table, full);
  } else {
    const DWORD used = ReadHeader<BITMAPINFOHEADER>(info).biClrUsed;
    // The count is capped as a DWORD before the cast, so a huge biClrUsed can't turn negative. 20
    // entries declared for 4 bits are read as 16, and for 24 bits the cap is 0.
    layout->colors = ReadColors<RGBQUAD>(
        table, used == 0 ? full : static_cast<int>(std::min<DWORD>(used, static_cast<DWORD>(full))));
  }
  return layout;
}
