// Each conversion of a scan-sized image of 5000 x 7000 pixels held in memory: every writer from a
// 24-bit colour image, the PCX writer also from 8-bit gray and palette images, and the bitmap
// reader from the 24-bit Windows bitmap of that image and from 8-bit ones, stored and run-length
// coded. scripts/bench runs it; the whole-process comparison with other tools is
// bench/compare_tools.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "formats/bmp_reader.h"
#include "formats/bmp_writer.h"
#include "formats/byte_order.h"
#include "formats/convert_settings.h"
#include "formats/pcx_writer.h"
#include "formats/tga_writer.h"
#include "formats/tiff_writer.h"
#include "image/line_packing.h"
#include "platform/kernel/global_memory.h"

namespace {

constexpr int kWidth = 5000;
constexpr int kHeight = 7000;

const std::string& Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/quillon-bench-XXXXXX";
    if (!::mkdtemp(pattern)) std::abort();
    ::setenv("TMPDIR", pattern, 1);
    InitPDF();
    ReadConvertSettings();
    return std::string(pattern);
  }();
  return folder;
}

std::string PathOf(const std::string& name) { return Folder() + "/" + name; }

// Smooth shading with grain, as a flatbed gives a photograph: channel c of pixel (x, y).
BYTE Shade(int x, int y, int c) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y * 3 + c) * 0x85EBCA77u;
  h ^= h >> 13;
  const int base = (c == 0   ? x * 255 / kWidth
                    : c == 1 ? y * 255 / kHeight
                             : (x + y) * 255 / (kWidth + kHeight));
  return static_cast<BYTE>(std::clamp(base + static_cast<int>(h % 9) - 4, 0, 255));
}

// The images, closed (and their temporary files removed) with the folder at the end.
struct Images {
  std::map<int, std::unique_ptr<PDFImage>> byType;
  ~Images() {
    for (auto& [type, image] : byType) ClosePDF(*image);
    ::rmdir(Folder().c_str());
  }
};

// The image of a kind, built once and kept for every benchmark that writes it.
PDFImage& ScanImage(int type) {
  Folder();
  static Images images;
  auto& slot = images.byType[type];
  if (slot) return *slot;
  slot = std::make_unique<PDFImage>();
  PDFImage& image = *slot;
  image.width = kWidth;
  image.height = kHeight;
  image.xRes = image.yRes = 300;
  image.bits = 1;
  image.planes = type == kImageRGB ? 24 : 8;
  image.type = type;
  image.compression = kCompressRunLength;
  if (CreatePDF(image, "") != 0) std::abort();
  if (type == kImagePalette) {
    auto* palette = static_cast<BYTE*>(GlobalLock(image.palette));
    for (int i = 0; i < 768; ++i) palette[i] = static_cast<BYTE>(i * 37);
    GlobalUnlock(image.palette);
  }
  std::vector<BYTE> row(3 * static_cast<std::size_t>(kWidth + 8));
  const ResultCode r = FillPDF(image, kHeight, [&](PDFImage& target, int first) -> ResultCode {
    for (int y = first; y <= target.lastLine; ++y) {
      BYTE* line = target.linePointers[y - first];
      if (type == kImageRGB) {
        for (int x = 0; x < kWidth; ++x)
          for (int c = 0; c < 3; ++c) row[static_cast<std::size_t>(3 * x + c)] = Shade(x, y, 2 - c);
        BGRToPlanes(row.data(), line, kWidth, 24, true);
      } else {
        for (int x = 0; x < kWidth; ++x) row[static_cast<std::size_t>(x)] = Shade(x, y, 1);
        Chunky8ToPlanes(row.data(), line, kWidth, 1, 8, false);
      }
    }
    return 0;
  });
  if (r != 0) std::abort();
  return image;
}

using Write = std::function<ResultCode(PDFImage&, const std::string&)>;

void BM_Write(benchmark::State& state, int type, const std::string& name, const Write& write) {
  PDFImage& image = ScanImage(type);
  const std::string path = PathOf(name);
  for (auto _ : state)
    if (write(image, path) != 0) state.SkipWithError("write failed");
  state.SetBytesProcessed(state.iterations() * std::int64_t{kWidth} * kHeight * (type == kImageRGB ? 3 : 1));
  ::unlink(path.c_str());
}

// The 8-bit bitmap at `from` run-length coded as other programs code one: runs of three or more
// equal pixels, literal runs between them, an end of line after every line.
void WriteRunLengthCopy(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  const std::vector<BYTE> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const DWORD offset = GetLong(file.data() + 10);
  const DWORD lineBytes = (kWidth + 3) / 4 * 4;
  std::vector<BYTE> out(file.begin(), file.begin() + offset);
  PutLong(out.data() + 30, 1);
  for (int y = 0; y < kHeight; ++y) {
    const BYTE* p = file.data() + offset + static_cast<std::size_t>(y) * lineBytes;
    for (int x = 0; x < kWidth;) {
      int run = 1;
      while (x + run < kWidth && run < 255 && p[x + run] == p[x]) ++run;
      if (run >= 3) {
        out.insert(out.end(), {static_cast<BYTE>(run), p[x]});
        x += run;
        continue;
      }
      int n = 0;
      while (x + n < kWidth && n < 255 &&
             !(x + n + 2 < kWidth && p[x + n] == p[x + n + 1] && p[x + n] == p[x + n + 2]))
        ++n;
      if (n < 3) {
        for (int i = 0; i < n; ++i) out.insert(out.end(), {1, p[x + i]});
      } else {
        out.insert(out.end(), {0, static_cast<BYTE>(n)});
        out.insert(out.end(), p + x, p + x + n);
        if (n % 2) out.push_back(0);
      }
      x += n;
    }
    out.insert(out.end(), {0, 0});
  }
  out.insert(out.end(), {0, 1});
  PutLong(out.data() + 2, static_cast<DWORD>(out.size()));
  std::ofstream(to, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

// Opening a bitmap of the scan: the 24-bit Windows bitmap of the colour image, the 8-bit one of the
// palette image, and that one run-length coded.
void BM_BMP2PDF(benchmark::State& state, int type, bool runLength) {
  const std::string stored = PathOf("in.dib");
  const std::string path = runLength ? PathOf("in-rle.dib") : stored;
  if (PDF2BMP(ScanImage(type), stored, 0) != 0) std::abort();
  if (runLength) WriteRunLengthCopy(stored, path);
  for (auto _ : state) {
    PDFImage image;
    if (BMP2PDF(image, path) != 0) state.SkipWithError("read failed");
    ClosePDF(image);
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t{kWidth} * kHeight * (type == kImageRGB ? 3 : 1));
  ::unlink(stored.c_str());
  ::unlink(path.c_str());
}

#define WRITER(name, type, file, call)                                                                  \
  BENCHMARK_CAPTURE(BM_Write, name, type, file, [](PDFImage& i, const std::string& n) { return call; }) \
      ->Unit(benchmark::kMillisecond)                                                                   \
      ->UseRealTime()

WRITER(PDF2BMP_OS2_rgb24, kImageRGB, "out.bmp", PDF2BMP(i, n, 1));
WRITER(PDF2BMP_DIB_rgb24, kImageRGB, "out.dib", PDF2BMP(i, n, 0));
WRITER(PDF2TIF_planar_strips_rgb24, kImageRGB, "out.tif", PDF2TIF(i, n, 0, 0, 0));
WRITER(PDF2TIF_planar_single_rgb24, kImageRGB, "out.tif", PDF2TIF(i, n, 1, 0, 0));
WRITER(PDF2TIF_expanded_single_rgb24, kImageRGB, "out.tif", PDF2TIF(i, n, 1, 0, 1));
WRITER(PDF2TIF_expanded_motorola_rgb24, kImageRGB, "out.tif", PDF2TIF(i, n, 0, 1, 1));
WRITER(PDF2TGA_32bit_rgb24, kImageRGB, "out.tga", PDF2TGA(i, n, 0, 0));
WRITER(PDF2TGA_24bit_rgb24, kImageRGB, "out.tga", PDF2TGA(i, n, 0, 1));
WRITER(PDF2PCX_gray8, kImageGray, "out.pcx", PDF2PCX(i, n));
WRITER(PDF2PCX_palette8, kImagePalette, "out.pcx", PDF2PCX(i, n));
BENCHMARK_CAPTURE(BM_BMP2PDF, rgb24, kImageRGB, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BMP2PDF, palette8, kImagePalette, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BMP2PDF, palette8_rle, kImagePalette, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
