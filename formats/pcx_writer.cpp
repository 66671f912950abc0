/*
 * Turns a complete image of at most 8 bits per pixel into a run-length coded PCX file. PDF2PCX
 * picks a layout from the depth, then prepares the work buffers, the header and the tail before
 * any row is coded. WriteImageFile receives these with a callback that codes one image line at a
 * time into a shared buffer. The progress procedure is file-wide state read when the conversion
 * starts, so it has to be installed before.
 */
#include "formats/pcx_writer.h"

#include <algorithm>
#include <vector>

#include "formats/format_results.h"
#include "formats/image_colours.h"
#include "formats/pcx_header.h"
#include "formats/work_buffer.h"
#include "formats/writer_frame.h"
#include "image/line_packing.h"
#include "image/small_routines.h"
#include "platform/kernel/debug_print.h"

namespace {

constexpr int kPaddingLines = 16;
constexpr int kHeaderColours = 16;
constexpr int kLongestRun = 63;
constexpr BYTE kRunMark = 0xC0;
constexpr BYTE kPaletteMark = 0x0C;
constexpr int kPaletteColours = 256;

ProgressProc g_progress = DefaultProgress;

struct PCXLayout {
  int bitsPerPixel;
  int planes;
  int bytesPerLine;
};

// Depths 2 to 4 all use four one-bit planes, and zeroPlane stands in for those the image lacks. A
// width of 100 gives 14 bytes per plane line (112 bits), or 104 bytes at 8 bits per pixel.
PCXLayout LayoutFor(int depth, int width) {
  if (depth == 1) return {1, 1, RoundUp(width, 16) / 8};
  if (depth <= 4) return {1, 4, RoundUp(width, 16) / 8};
  return {8, 1, RoundUp(width, 8)};
}

// The 16 colours of the default map: bit 3 intensity, bit 2 red, bit 1 green, bit 0 blue.
RGBColour DefaultColour(int i) {
  // Index 12 (binary 1100) has intensity and red set, giving 255, 85, 85; index 4 has red alone,
  // giving 170, 0, 0.
  const int intensity = (i >> 3) & 1;
  auto level = [&](int bit) { return static_cast<BYTE>((2 * ((i >> bit) & 1) + intensity) * 85); };
  return {level(2), level(1), level(0)};
}

// The manual's run-length coding: a byte 0xC0 + k repeats the next byte k times (k up to 63); a
// single byte below 0xC0 stands for itself. Returns the bytes written to out (at most 2n).
std::size_t EncodeRuns(const BYTE* in, std::size_t n, BYTE* out) {
  std::size_t o = 0;
  for (std::size_t i = 0; i < n;) {
    const BYTE value = in[i];
    std::size_t k = 1;
    while (i + k < n && k < kLongestRun && in[i + k] == value) ++k;
    // A single byte of 0xC0 or more also needs a count, or it would be read as a run mark: 0xC1
    // becomes C1 C1, while five bytes of 07 become C5 07.
    if (k > 1 || value >= kRunMark) out[o++] = static_cast<BYTE>(kRunMark + k);
    out[o++] = value;
    i += k;
  }
  return o;
}

// The rows that pad the height to a multiple of 16, then the 256-colour palette where the image
// has more colours than the header holds.
std::vector<BYTE> Tail(int rows, int rowBytes, const std::vector<RGBColour>& colours) {
  // A filler row has all bits set, coded as one stream.
  std::vector<BYTE> row;
  // A full run of 63 has the mark 0xC0 + 63 = 0xFF, followed by the value 0xFF. A row of 104 bytes
  // becomes FF FF for 63 bytes, then E9 FF for the other 41.
  for (int i = 0; i < rowBytes / kLongestRun; ++i) row.insert(row.end(), {0xFF, 0xFF});
  if (rowBytes % kLongestRun != 0)
    row.insert(row.end(), {static_cast<BYTE>(kRunMark + rowBytes % kLongestRun), 0xFF});
  std::vector<BYTE> tail;
  for (int i = 0; i < rows; ++i) tail.insert(tail.end(), row.begin(), row.end());
  if (colours.size() > kHeaderColours) {
    tail.push_back(kPaletteMark);
    for (std::size_t i = 0; i < kPaletteColours; ++i) {
      // The palette has a fixed length of 256 entries after its mark, so missing colours are
      // filled up.
      const RGBColour colour = i < colours.size() ? colours[i] : RGBColour{};
      tail.insert(tail.end(), {colour.red, colour.green, colour.blue});
    }
  }
  return tail;
}

}  // namespace

// A null procedure restores the default, so the pointer can be called without a test.
void SetPCXWriterProgressProc(ProgressProc progress) { g_progress = progress ? progress : DefaultProgress; }

ResultCode PDF2PCX(PDFImage& image, const std::string& name) {
  DebugPrint("PDF2PCX: Converting to %s \n", name);
  if (image.state != kPDFComplete) return format_result::kImageNotComplete;
  const int depth = image.bits * image.planes;
  if (depth > 8) return format_result::kTooManyColours;

  const int width = image.width;
  const int height = image.height;
  const PCXLayout layout = LayoutFor(depth, width);
  const auto bytesPerLine = static_cast<std::size_t>(layout.bytesPerLine);
  const std::vector<RGBColour> colours = ImageColours(image);

  const auto lineBytes = static_cast<DWORD>(layout.bytesPerLine);
  // Size 0 stands for a buffer this layout does not use; the check below ignores such a buffer.
  WorkBuffer bytes(layout.bitsPerPixel == 8 ? lineBytes : 0);
  WorkBuffer zeroPlane(layout.planes > depth ? lineBytes : 0);
  // Two bytes per input byte is the worst case of EncodeRuns, reached when no byte repeats and
  // each is 0xC0 or more.
  WorkBuffer coded(static_cast<DWORD>(2 * layout.planes * layout.bytesPerLine));
  if ((layout.bitsPerPixel == 8 && !bytes) || (layout.planes > depth && !zeroPlane) || !coded)
    return format_result::kNoMemory;

  PCXHeader header;
  header.bitsPerPixel = static_cast<BYTE>(layout.bitsPerPixel);
  header.xMax = static_cast<WORD>(width - 1);
  header.yMax = static_cast<WORD>(height - 1);
  header.hRes = static_cast<WORD>(image.xRes);
  header.vRes = static_cast<WORD>(image.yRes);
  for (int i = 0; i < kHeaderColours; ++i) header.colourMap[static_cast<std::size_t>(i)] = DefaultColour(i);
  // Up to 16 image colours replace the start of the default map: two colours leave entries 2 to 15
  // as they were. A longer list would overrun the map and goes into the tail instead.
  if (colours.size() <= kHeaderColours) std::copy(colours.begin(), colours.end(), header.colourMap.begin());
  header.planes = static_cast<BYTE>(layout.planes);
  header.bytesPerLine = static_cast<WORD>(layout.bytesPerLine);
  header.paletteInfo = image.type == kImageRGB ? 0 : image.type == kImageGray ? 2 : 1;
  // A height of 100 gives 112 here and 12 filler rows in the tail, while yMax stays 99 and counts
  // only the real lines.
  header.paddedHeight = static_cast<WORD>(RoundUp(height, kPaddingLines));
  BYTE head[kPCXHeaderBytes];
  EncodePCXHeader(header, head);
  const std::vector<BYTE> tail =
      Tail(RoundUp(height, kPaddingLines) - height, layout.planes * layout.bytesPerLine, colours);

  const int planeBytes = PlaneBytes(width);
  const ImageFile file{
      .progress = g_progress,
      .head = head,
      .row = [&](const BYTE* line, int) -> std::span<const BYTE> {
        std::size_t n = 0;
        if (layout.bitsPerPixel == 8) {
          // Unscaled, so each byte stays an index into the palette rather than being stretched to
          // 8 bits.
          PlanesToChunky8(line, bytes.data(), width, depth, false);
          n = EncodeRuns(bytes.data(), bytesPerLine, coded.data());
        } else {
          for (int p = 0; p < layout.planes; ++p) {
            const BYTE* plane = p < depth ? line + p * planeBytes : zeroPlane.data();
            // Each plane is coded by a call of its own, so no run crosses from one plane into the
            // next.
            n += EncodeRuns(plane, bytesPerLine, coded.data() + n);
          }
        }
        // The span points into coded, which the next row overwrites, so it must be used up before
        // then.
        return {coded.data(), n};
      },
      .tail = tail,
  };
  return WriteImageFile(image, name, file);
}
