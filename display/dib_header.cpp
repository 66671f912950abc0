// Reading DIB headers of either kind: their colour tables, where their rows start, and the
// logical palettes made from their tables.
#include <cstring>
#include <vector>

#include "display/dib_utilities.h"
#include "platform/gdi/palette.h"

namespace {

constexpr DWORD kWindowsHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr DWORD kCoreHeaderSize = sizeof(BITMAPCOREHEADER);
constexpr DWORD kMaxPaletteEntries = 256;

// Both header kinds begin with their own size as a DWORD, so this can be read before the kind is
// known. Copying the bytes makes no demand on the pointer's alignment.
DWORD HeaderSize(const void* header) {
  DWORD size;
  std::memcpy(&size, header, sizeof size);
  return size;
}

bool IsCoreHeader(const void* header) { return HeaderSize(header) == kCoreHeaderSize; }

DWORD TableForBitCount(int bitCount) {
  switch (bitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

// 8 red x 8 green x 4 blue levels, red slowest. The levels are the 16-bit products of the
// classic cube, so that green 1 is 36 and 7 is 255.
std::vector<PALETTEENTRY> ColourCubeEntries() {
  std::vector<PALETTEENTRY> entries;
  entries.reserve(kMaxPaletteEntries);
  // Entry r * 32 + g * 4 + b holds the colour, which fills exactly 256 entries.
  for (unsigned r = 0; r < 8; ++r)
    for (unsigned g = 0; g < 8; ++g)
      for (unsigned b = 0; b < 4; ++b)
        entries.push_back(PALETTEENTRY{static_cast<BYTE>((r * 9362u) >> 8),
                                       static_cast<BYTE>((g * 9362u) >> 8), static_cast<BYTE>(85 * b), 0});
  return entries;
}

HPALETTE MakePalette(const std::vector<PALETTEENTRY>& entries) {
  // LOGPALETTE ends in an array of variable length, so the block is sized as the fields before
  // that array plus the real number of entries.
  std::vector<BYTE> block(offsetof(LOGPALETTE, palPalEntry) + entries.size() * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = kPaletteVersion;
  logical->palNumEntries = static_cast<WORD>(entries.size());
  std::memcpy(logical->palPalEntry, entries.data(), entries.size() * sizeof(PALETTEENTRY));
  return CreatePalette(logical);
}

}  // namespace

DWORD DIBNumColors(const void* header) {
  if (IsCoreHeader(header)) return TableForBitCount(static_cast<const BITMAPCOREHEADER*>(header)->bcBitCount);
  const auto* info = static_cast<const BITMAPINFOHEADER*>(header);
  // A table may be shorter than the bit count allows: a 4-bit DIB with biClrUsed = 8 has 8
  // entries, not 16. DIBBits depends on this count to find the pixels.
  return info->biClrUsed != 0 ? info->biClrUsed : TableForBitCount(info->biBitCount);
}

DWORD DIBPaletteSize(const void* header) {
  const DWORD entryBytes = IsCoreHeader(header) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
  return DIBNumColors(header) * entryBytes;
}

int DIBHeight(const void* header) {
  if (IsCoreHeader(header)) return static_cast<const BITMAPCOREHEADER*>(header)->bcHeight;
  return static_cast<const BITMAPINFOHEADER*>(header)->biHeight;
}

const BYTE* DIBBits(const void* header) {
  // For a Windows header with 256 colours the rows start at 40 + 1024 = 1064 bytes.
  return static_cast<const BYTE*>(header) + HeaderSize(header) + DIBPaletteSize(header);
}

HPALETTE CreateDIBPalette(const void* header) {
  if (!header || HeaderSize(header) != kWindowsHeaderSize) return nullptr;
  const DWORD count = DIBNumColors(header);
  // Checked before the table is read or the vector is sized, since the count may come straight
  // from the header.
  if (count > kMaxPaletteEntries) return nullptr;
  if (count > 0) {
    const auto* table =
        reinterpret_cast<const RGBQUAD*>(static_cast<const BYTE*>(header) + kWindowsHeaderSize);
    std::vector<PALETTEENTRY> entries(count);
    // Entries are copied field by field because RGBQUAD stores blue first and PALETTEENTRY red
    // first.
    for (DWORD k = 0; k < count; ++k)
      entries[k] = PALETTEENTRY{table[k].rgbRed, table[k].rgbGreen, table[k].rgbBlue, 0};
    return MakePalette(entries);
  }
  // Reached only with no colour table. The cube gives a 24-bit DIB a palette for displays that
  // need one; other bit counts end in nullptr.
  if (static_cast<const BITMAPINFOHEADER*>(header)->biBitCount == 24) return MakePalette(ColourCubeEntries());
  return nullptr;
}
