#include "formats/tga_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "formats/file_guards.h"
#include "formats/format_results.h"
#include "formats/image_colours.h"
#include "formats/rgb_split.h"
#include "formats/tga_header.h"
#include "formats/work_buffer.h"
#include "formats/writer_frame.h"
#include "image/byte_lanes.h"
#include "image/line_packing.h"
#include "image/small_routines.h"

namespace {

constexpr int kMapEntries = 256;
constexpr int kMapEntryBytes = 3;

ProgressProc g_progress = DefaultProgress;

struct PixelFormat {
  BYTE imageType;
  int bytesPerPixel;
  BYTE attributeBits;
  int colourBits;  // bits per colour written (RGB), or of the gray level
};

// Palette and gray images are settled before expanded is looked at, so that flag changes RGB
// images only.
PixelFormat FormatFor(const PDFImage& image, int expanded) {
  const int depth = image.bits * image.planes;
  if (image.type == kImagePalette) return {kTGAColourMapped, 1, 0, 8};
  // Gray levels in true-colour type 2 with 8-bit pixels are refused by TGA readers; the
  // black-and-white type holds the same bytes.
  if (image.type == kImageGray) return {kTGABlackAndWhite, 1, 0, 8};
  if (expanded) return {kTGATrueColour, 3, 0, 8};
  // With 15 bits per pixel, 15 / 3 = 5 selects two bytes with 5 bits per colour; with 18, 6
  // selects four bytes with 8 bits per colour.
  return depth / 3 >= 6 ? PixelFormat{kTGATrueColour, 4, 8, 8} : PixelFormat{kTGATrueColour, 2, 1, 5};
}

// Bit replication of every n-bit value to c bits: the value repeated from the top bit down, so
// that 0 stays 0 and the largest value becomes the largest c-bit value (3 bits 101 to 8 bits
// 10110110).
std::array<BYTE, 256> ExpansionTable(int n, int c) {
  std::array<BYTE, 256> table{};
  for (int v = 0; v < (1 << n); ++v) {
    int byte = v << (8 - n);
    // Each round adds at least n more valid bits below the first n, so 8 / n rounds fill the byte
    // for n from 1 to 8.
    for (int i = 0; i < 8 / n; ++i) byte |= byte >> n;
    // Only the top c bits are kept: 10110110 becomes 10110 for c = 5.
    table[static_cast<std::size_t>(v)] = static_cast<BYTE>((byte & 0xFF) >> (8 - c));
  }
  return table;
}

// Blue, green and red bytes of 16 pixels as blue-green-red-0 quads (64 bytes): the bytes of blue
// and green interleaved, those of red and 0, and the pairs of the two.
void Quads(const BYTE* blue, const BYTE* green, const BYTE* red, BYTE* out) {
  using namespace byte_lanes;
  const Bytes b = Load(blue), g = Load(green), r = Load(red), zero{};
  const Bytes blueGreen[2] = {InterleaveLow(b, g), InterleaveHigh(b, g)};
  const Bytes redZero[2] = {InterleaveLow(r, zero), InterleaveHigh(r, zero)};
  for (int half = 0; half < 2; ++half) {
    Store(out + 32 * half, InterleavePairsLow(blueGreen[half], redZero[half]));
    Store(out + 32 * half + 16, InterleavePairsHigh(blueGreen[half], redZero[half]));
  }
}

// The same as blue-green-red triplets (48 bytes): each quad without its 0.
void Triplets(const BYTE* blue, const BYTE* green, const BYTE* red, BYTE* out) {
  BYTE quads[4 * byte_lanes::kLanes];
  Quads(blue, green, red, quads);
  for (int p = 0; p < byte_lanes::kLanes; ++p) std::memcpy(out + 3 * p, quads + 4 * p, 3);
}

// A row of width pixels of bytesPerPixel 3 or 4 from its colours, 16 pixels at a time; the last
// ones through copies, so that nothing beyond the colours' bytes is read.
void InterleaveRow(const BYTE* blue, const BYTE* green, const BYTE* red, BYTE* out, int width,
                   int bytesPerPixel) {
  const auto pixels = bytesPerPixel == 4 ? Quads : Triplets;
  constexpr int kLanes = byte_lanes::kLanes;
  int x = 0;
  for (; x + kLanes <= width; x += kLanes) pixels(blue + x, green + x, red + x, out + bytesPerPixel * x);
  if (x == width) return;
  const auto rest = static_cast<std::size_t>(width - x);
  BYTE colours[3][kLanes] = {};
  std::memcpy(colours[0], blue + x, rest);
  std::memcpy(colours[1], green + x, rest);
  std::memcpy(colours[2], red + x, rest);
  BYTE made[4 * kLanes];
  pixels(colours[0], colours[1], colours[2], made);
  std::memcpy(out + bytesPerPixel * x, made, rest * static_cast<std::size_t>(bytesPerPixel));
}

}  // namespace

void SetTGAWriterProgressProc(ProgressProc progress) { g_progress = progress ? progress : DefaultProgress; }

ResultCode PDF2TGA(PDFImage& image, const std::string& name, int paletteRGB, int expanded) {
  if (image.state != kPDFComplete) return format_result::kImageNotComplete;
  const int depth = image.bits * image.planes;
  if (image.type != kImageRGB && depth > 8) return format_result::kTooManyColours;

  const int width = image.width;
  const int height = image.height;
  const bool rgb = image.type == kImageRGB;
  const int bitsPerColour = rgb ? depth / 3 : depth;
  const PixelFormat format = FormatFor(image, expanded);
  const auto rowBytes = static_cast<DWORD>(width) * static_cast<DWORD>(format.bytesPerPixel);
  const std::uint64_t fileSize = kTGAHeaderBytes +
                                 static_cast<std::uint64_t>(rowBytes) * static_cast<std::uint64_t>(height) +
                                 (image.type == kImagePalette ? kMapEntries * kMapEntryBytes : 0);
  if (fileSize > kLargestOutputFile) return format_result::kWriteFailed;

  // The converters fill whole groups of 8 pixels, also in a row of one byte per pixel.
  WorkBuffer row(std::max(rowBytes, static_cast<DWORD>(RoundUp(width, 8))));
  std::optional<RGBSplit> split;
  if (rgb) split.emplace(width, bitsPerColour, false);
  // Colours of fewer bits, expanded to 8 for pixels of 3 or 4 bytes.
  WorkBuffer colours(rgb && bitsPerColour < 8 ? 3 * static_cast<DWORD>(width) : 1);
  if (!row || (split && !*split) || !colours) return format_result::kNoMemory;

  TGAHeader header;
  header.imageType = format.imageType;
  header.width = static_cast<WORD>(width);
  header.height = static_cast<WORD>(height);
  header.pixelDepth = static_cast<BYTE>(8 * format.bytesPerPixel);
  header.descriptor = static_cast<BYTE>(format.attributeBits | kTGATopLeft);
  std::vector<BYTE> head(kTGAHeaderBytes, 0);
  if (image.type == kImagePalette) {
    header.colourMapType = 1;
    header.colourMapLength = kMapEntries;
    header.colourMapEntryBits = 8 * kMapEntryBytes;
    head.resize(kTGAHeaderBytes + kMapEntries * kMapEntryBytes, 0);
    const std::vector<RGBColour> palette = ImagePalette(image);
    for (std::size_t i = 0; i < palette.size() && i < kMapEntries; ++i) {
      BYTE* entry = head.data() + kTGAHeaderBytes + i * kMapEntryBytes;
      entry[0] = paletteRGB ? palette[i].red : palette[i].blue;
      entry[1] = palette[i].green;
      entry[2] = paletteRGB ? palette[i].blue : palette[i].red;
    }
  }
  EncodeTGAHeader(header, head.data());

  const std::array<BYTE, 256> expand = ExpansionTable(bitsPerColour, format.colourBits);
  const int c = format.colourBits;
  const ImageFile file{
      .progress = g_progress,
      .head = head,
      .row = [&](const BYTE* line, int) -> std::span<const BYTE> {
        BYTE* o = row.data();
        if (!rgb) {
          PlanesToChunky8(line, o, width, depth, false);
          if (image.type == kImageGray)
            for (int x = 0; x < width; ++x) o[x] = expand[o[x]];
          return {o, rowBytes};
        }
        split->Split(line);
        const BYTE* red = split->Red();
        const BYTE* green = split->Green();
        const BYTE* blue = split->Blue();
        if (format.bytesPerPixel == 2) {
          for (int x = 0; x < width; ++x) {
            const unsigned pixel =
                (unsigned{expand[red[x]]} << (2 * c)) | (unsigned{expand[green[x]]} << c) | expand[blue[x]];
            o[2 * x] = static_cast<BYTE>(pixel);
            o[2 * x + 1] = static_cast<BYTE>(pixel >> 8);
          }
          return {o, rowBytes};
        }
        if (bitsPerColour < 8) {
          BYTE* expanded = colours.data();
          for (const BYTE* values : {blue, green, red}) {
            for (int x = 0; x < width; ++x) expanded[x] = expand[values[x]];
            expanded += width;
          }
          blue = colours.data();
          green = blue + width;
          red = green + width;
        }
        InterleaveRow(blue, green, red, o, width, format.bytesPerPixel);
        return {o, rowBytes};
      },
  };
  return WriteImageFile(image, name, file);
}
