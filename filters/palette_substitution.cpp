#include "filters/palette_substitution.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/options.h"
#include "base/pump_messages.h"
#include "filters/filter_frame.h"
#include "filters/palette_computation.h"
#include "image/line_packing.h"
#include "image/small_routines.h"
#include "platform/kernel/global_memory.h"

namespace {

void NoPhase(UINT /*textNumber*/) {}
// Never null, so the phases call it unchecked; SetPalettePhaseHook puts NoPhase back when it is
// given null.
PalettePhaseHook g_phase = NoPhase;

using Palette = std::array<std::array<BYTE, 3>, 256>;

// The code of each pixel from its components: the top bits of each, red highest. Pixels are read
// over the whole plane row, so the fill bits after the last pixel count as pixels too. Bit k of a
// code is a bit of the line's planes, so the codes are made by the line converter from the planes
// that hold them, chosen by a plane table: its low 8 bits into one work line, the rest into a
// second one. Only those planes are read, and no component is made whole first.
class CodeReader {
 public:
  CodeReader(const PDFImage& image, const ColourCodes& codes) : rowPixels_(PlaneBytes(image.width) * 8) {
    const int componentBits = ComponentBits(image);
    const int codeBits = codes.rgb ? 3 * codes.bits : codes.bits;
    const LONG planeBytes = PlaneBytes(image.width);
    lowPlanes_ = std::min(codeBits, 8);
    highPlanes_ = codeBits - lowPlanes_;
    for (int k = 0; k < codeBits; ++k) {
      // Bit k % bits of the top bits of component k / bits (blue, green, red).
      const int plane = k / codes.bits * componentBits + componentBits - codes.bits + k % codes.bits;
      (k < 8 ? low_ : high_).group[0][k % 8] = plane * planeBytes;
    }
  }

  ResultCode AllocateLines(WorkLines& work) const { return work.Allocate(2, rowPixels_); }
  int RowPixels() const { return rowPixels_; }

  // The low and high bytes of the codes of a line into the two work lines.
  void Read(const BYTE* line, const WorkLines& work) const {
    ColourPlanesToBytes(line, low_, 0, work[0], rowPixels_, lowPlanes_, false);
    if (highPlanes_ > 0) ColourPlanesToBytes(line, high_, 0, work[1], rowPixels_, highPlanes_, false);
  }
  // The codes of the line read last: code x is low[x] | high[x] << 8.
  static const BYTE* Low(const WorkLines& work) { return work[0]; }
  static const BYTE* High(const WorkLines& work) { return work[1]; }

 private:
  int rowPixels_;
  int lowPlanes_, highPlanes_;
  PlaneTable low_{}, high_{};
};

// The palette of the codes themselves: code k as entry k, expanded; the entries after the last code
// white.
Palette PaletteOfCodes(const ColourCodes& codes, int paletteBits) {
  Palette palette;
  for (auto& entry : palette) entry = {255, 255, 255};
  // With 2 bits per component and an 8-bit palette, 64 entries are colours and 192 stay white. A
  // gray code returns itself as red, green and blue, so its entry is a neutral gray.
  const int n = std::min(codes.Count(), 1 << paletteBits);
  for (int k = 0; k < n; ++k)
    palette[static_cast<std::size_t>(k)] = {static_cast<BYTE>(ExpandBits(codes.Red(k), codes.bits)),
                                            static_cast<BYTE>(ExpandBits(codes.Green(k), codes.bits)),
                                            static_cast<BYTE>(ExpandBits(codes.Blue(k), codes.bits))};
  return palette;
}

// Case 1: the pixels already are the indices of a palette of every colour of their depth.
ResultCode ConvertInPlace(PDFImage& image) {
  const int bits = PixelBits(image);
  if (bits > 8) return filter_result::kBadPaletteSize;
  // Taken before image.type changes below, because the codes describe the colours the pixels stand
  // for until then.
  const ColourCodes codes{image.type == kImageRGB, ComponentBits(image)};
  const int size = 1 << bits;
  HGLOBAL block = GlobalAlloc(GHND, static_cast<DWORD>(size) * 3);
  if (!block) return filter_result::kNoMemory;
  const Palette palette = PaletteOfCodes(codes, bits);
  auto* entries = static_cast<BYTE*>(GlobalLock(block));
  for (int k = 0; k < size; ++k)
    for (int c = 0; c < 3; ++c)
      entries[3 * k + c] = palette[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
  GlobalUnlock(block);
  // The image takes over the block, so it is not freed here. The pixels keep their depth, even if
  // the caller allowed more palette bits.
  image.palette = block;
  image.paletteSize = size;
  image.type = kImagePalette;
  return FinishPaletteOnly(image);
}

// Writes the palette image: every pixel's code replaced by its palette index.
ResultCode Replace(PDFImage& image, int paletteBits, const Palette& palette, const CodeReader& reader,
                   std::span<const BYTE> indexOfCode) {
  WorkLines work;
  if (const ResultCode r = reader.AllocateLines(work)) return r;
  std::vector<BYTE> indices(static_cast<std::size_t>(reader.RowPixels()));
  const LineCodec out(1, paletteBits, reader.RowPixels());
  g_phase(kReplacingText);
  return RunLineFilter(image, {kImagePalette, paletteBits, palette[0].data()},
                       [&](FilterInput& input, int y, BYTE* target) {
                         const BYTE* source = input.Line(y);
                         if (!source) return false;
                         reader.Read(source, work);
                         const BYTE* low = CodeReader::Low(work);
                         const BYTE* high = CodeReader::High(work);
                         const BYTE* lookup = indexOfCode.data();
                         BYTE* index = indices.data();
                         const int pixels = reader.RowPixels();
                         for (int x = 0; x < pixels; ++x) index[x] = lookup[low[x] | high[x] << 8];
                         out.Pack(target, 0, index);
                         return true;
                       });
}

// Counts how often every code occurs, line by line. Neighbouring pixels mostly share their code,
// so four tables take the pixels in turn: one count need not wait for the one before it.
ResultCode CountCodes(PDFImage& image, const CodeReader& reader, std::span<LONG> counts) {
  WorkLines work;
  if (const ResultCode r = reader.AllocateLines(work)) return r;
  const std::size_t n = counts.size();
  std::vector<LONG> tables(4 * n, 0);
  FilterInput input(image);
  const int interval = ProgramOptions().MultitaskFilter;
  LockPDFLines(image);
  ResultCode r = result::kOk;
  for (int y = 0; y < image.height && r == result::kOk; ++y) {
    const BYTE* line = nullptr;
    if (!ReportProgress(y, image.height))
      r = filter_result::kCancelled;
    else if (!(line = input.Line(y)))
      r = filter_result::kReadFailed;
    if (r != result::kOk) break;
    reader.Read(line, work);
    const BYTE* low = CodeReader::Low(work);
    const BYTE* high = CodeReader::High(work);
    LONG* const first = tables.data();
    LONG* const second = first + n;
    LONG* const third = second + n;
    LONG* const fourth = third + n;
    // Row pixels are a multiple of 32.
    const int pixels = reader.RowPixels();
    for (int x = 0; x < pixels; x += 4) {
      ++first[low[x] | high[x] << 8];
      ++second[low[x + 1] | high[x + 1] << 8];
      ++third[low[x + 2] | high[x + 2] << 8];
      ++fourth[low[x + 3] | high[x + 3] << 8];
    }
    YieldEvery(y, interval);
  }
  UnlockPDFLines(image);
  for (std::size_t k = 0; k < n; ++k)
    counts[k] += tables[k] + tables[n + k] + tables[2 * n + k] + tables[3 * n + k];
  return r;
}

int CompareCodes(const void* a, const void* b) {
  const int left = *static_cast<const int*>(a);
  const int right = *static_cast<const int*>(b);
  return left < right ? -1 : left > right ? 1 : 0;
}

// Case 5: the palette is computed from the codes that occur.
ResultCode ComputePalette(PDFImage& image, const ColourCodes& codes, int paletteBits, int algorithm) {
  const int n = codes.Count();
  const int entryCount = std::min(1 << paletteBits, n);
  // The work tables of the computation, as the program has always sized them: counts, order list,
  // nearest entries and palette records.
  const DWORD tableBytes = 8 * static_cast<DWORD>(n) + 5 * (DWORD{1} << paletteBits);
  GlobalTable tables;
  if (!tables.Allocate(tableBytes)) return filter_result::kNoMemory;
  // The counts take the first 4 x n bytes of the block. For RGB with 4 bits per component and an
  // 8-bit palette that is 16384 of 8 x 4096 + 5 x 256 = 34048 bytes.
  std::span<LONG> counts(tables.As<LONG>(), static_cast<std::size_t>(n));

  const CodeReader reader(image, codes);
  g_phase(kCountingText);
  if (const ResultCode r = CountCodes(image, reader, counts)) return r;

  g_phase(kComputingText);
  std::vector<int> entries(static_cast<std::size_t>(1) << paletteBits, 0);
  const std::span<int> chosen(entries.data(), static_cast<std::size_t>(entryCount));
  // PaletteSubstPDF has already checked the algorithm, so false can only mean cancelled here.
  if (!ChoosePaletteCodes(algorithm, codes, counts, chosen)) return filter_result::kCancelled;
  // Sorted before the mapping, because the indices in indexOfCode are positions in this order. Red
  // is highest in a code, so the palette runs by red, then green, then blue.
  SortRecords(chosen.data(), entryCount, sizeof(int), CompareCodes);

  std::vector<BYTE> indexOfCode(static_cast<std::size_t>(n));
  MapCodesToEntries(codes, chosen, indexOfCode);
  Palette palette{};
  for (std::size_t i = 0; i < entries.size(); ++i)
    palette[i] = {static_cast<BYTE>(ExpandBits(codes.Red(entries[i]), codes.bits)),
                  static_cast<BYTE>(ExpandBits(codes.Green(entries[i]), codes.bits)),
                  static_cast<BYTE>(ExpandBits(codes.Blue(entries[i]), codes.bits))};
  return Replace(image, paletteBits, palette, reader, indexOfCode);
}

}  // namespace

void SetPalettePhaseHook(PalettePhaseHook hook) { g_phase = hook ? hook : NoPhase; }

ResultCode PaletteSubstPDF(PDFImage& image, int possibleBits, int paletteBits, int algorithm) {
  if (const ResultCode r = AcceptImage(FilterKind::kPalette, image)) return r;
  if (possibleBits < 1 || possibleBits > 8 || paletteBits < 1 || paletteBits > 8)
    return filter_result::kBadPaletteSize;
  const bool rgb = image.type == kImageRGB;
  const int pixelBits = PixelBits(image);
  const int componentBits = ComponentBits(image);
  const int kept = std::min(possibleBits, componentBits);
  const int keptBits = rgb ? 3 * kept : kept;
  // The pixels already have no more bits than may count: 4-bit gray with possibleBits 8 and
  // paletteBits 8 gives kept = 4 = pixelBits and stays a 4-bit image.
  if (paletteBits >= keptBits && keptBits == pixelBits) return ConvertInPlace(image);

  // At most 4 bits per RGB component give 4096 codes, which fit a WORD and bound the tables and
  // the search. 24-bit RGB with possibleBits 8 is thus computed from 4-bit components. The cap
  // does not touch the direct way, where 3 x kept <= 8 leaves at most 2 bits per component.
  const ColourCodes codes{rgb, rgb ? std::min(kept, 4) : kept};
  if (paletteBits >= keptBits) {
    std::vector<BYTE> identity(static_cast<std::size_t>(codes.Count()));
    // Each code is its own index. keptBits <= paletteBits <= 8 here, so there are at most 256
    // codes and each fits a BYTE.
    for (std::size_t k = 0; k < identity.size(); ++k) identity[k] = static_cast<BYTE>(k);
    const DWORD tableBytes = 4 * static_cast<DWORD>(codes.Count());
    if (GlobalCompact(tableBytes) < tableBytes) return filter_result::kNoMemory;
    return Replace(image, paletteBits, PaletteOfCodes(codes, paletteBits), CodeReader(image, codes),
                   identity);
  }
  // Checked only at this point, so the direct ways accept any algorithm value.
  if (algorithm < kFrequency || algorithm > kMinimumError) return filter_result::kNothingToDo;
  return ComputePalette(image, codes, paletteBits, algorithm);
}
