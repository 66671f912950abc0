// Loading and saving a 24-bit 5000 x 7000 image, raw and run-length coded, with all lines in
// memory and through a 16-line window over the buffer file, beside a plain sequential read,
// write and copy of the same number of bytes in the same folder.
//
// Counter MB/s: memory-line bytes (7000 lines of 24 planes of 628 bytes, 105.5 MB) per second
// of wall time, 10^6 bytes to the MB. Files live in $TMPDIR (else /tmp), where the buffer files
// go too; they stay in the page cache, as a file just written does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "image/pdf_image.h"
#include "platform/kernel/global_memory.h"

namespace {

constexpr int kWidth = 5000;
constexpr int kHeight = 7000;
constexpr int kWindowLines = 16;
constexpr int kAllLines = kHeight;
constexpr std::size_t kPlainChunk = 64 * 1024;

const std::string& Folder();
std::string Path(const char* name) { return Folder() + "/" + name; }

LONG LineBytes() {
  PDFImage image;
  image.width = kWidth;
  image.bits = 1;
  image.planes = 24;
  return PDFLineBytes(image);
}

double ImageBytes() { return static_cast<double>(LineBytes()) * kHeight; }

void Count(benchmark::State& state) {
  state.counters["MB/s"] = benchmark::Counter(ImageBytes() * static_cast<double>(state.iterations()) / 1e6,
                                              benchmark::Counter::kIsRate);
}

// A scanned colour page as bit planes: the high bits of each colour change in long runs, the
// low bits are noise, so run-length coding finds both runs and literals.
void ScanLikeLine(const PDFImage& image, int y, BYTE* line) {
  std::mt19937 random(static_cast<unsigned>(y));
  const int planeBytes = PDFRowBytes(image);
  const int rowBytes = (image.width + 7) / 8;
  for (int plane = 0; plane < 24; ++plane) {
    BYTE* row = line + plane * planeBytes;
    const int bit = plane % 8;
    BYTE value = 0;
    for (int x = 0; x < rowBytes; ++x) {
      if (bit < 4 || random() % static_cast<unsigned>(4 << (bit - 4)) == 0)
        value = static_cast<BYTE>(random());
      row[x] = value;
    }
  }
}

void MakeSourceFiles() {
  PDFImage image;
  image.width = kWidth;
  image.height = kHeight;
  image.xRes = image.yRes = 300;
  image.bits = 1;
  image.planes = 24;
  image.type = kImageRGB;
  if (CreatePDF(image, Path("raw.pdf")) != 0) std::abort();
  const ResultCode filled = FillPDF(image, kAllLines, [](PDFImage& im, int first) {
    for (int y = first; y <= im.lastLine; ++y) ScanLikeLine(im, y, im.linePointers[y - first]);
    return ResultCode{0};
  });
  if (filled != 0 || SavePDF(image) != 0) std::abort();
  image.compression = kCompressRunLength;
  if (RenamePDF(image, Path("rle.pdf")) != 0 || SavePDF(image) != 0) std::abort();
  ClosePDF(image);
}

void MakePlainFile() {
  const std::vector<char> buffer(kPlainChunk, 1);
  const auto total = static_cast<std::size_t>(ImageBytes());
  const int out = ::open(Path("plain.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  for (std::size_t done = 0; done < total; done += kPlainChunk)
    if (::write(out, buffer.data(), std::min(kPlainChunk, total - done)) < 0) std::abort();
  ::close(out);
}

// The folder of the benchmark's files, made with the source files on first use and removed at
// exit.
class BenchFolder {
 public:
  BenchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quillon-bench-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    ::setenv("TMPDIR", path_.c_str(), 1);
    ::setenv("QUILLON_WININI", (path_ + "/WIN.INI").c_str(), 1);
  }
  ~BenchFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& Folder() {
  static const BenchFolder folder;
  return folder.path();
}

// Makes the files that the benchmarks read, once.
void NeedSourceFiles() {
  static const bool made = [] {
    SetMemoryPoolSize(1u << 30);
    MakeSourceFiles();
    MakePlainFile();
    return true;
  }();
  (void)made;
}

void BM_LoadPDF(benchmark::State& state, const char* file, int lines) {
  NeedSourceFiles();
  for (auto _ : state) {
    PDFImage image;
    if (OpenPDF(image, Path(file)) != 0 || LoadPDF(image, lines) != 0) state.SkipWithError("load failed");
    ClosePDF(image);
  }
  Count(state);
}

void BM_SavePDF(benchmark::State& state, int compression, int lines) {
  NeedSourceFiles();
  PDFImage image;
  if (OpenPDF(image, Path("raw.pdf")) != 0 || LoadPDF(image, lines) != 0) state.SkipWithError("load failed");
  image.compression = compression;
  RenamePDF(image, Path("saved.pdf"));
  for (auto _ : state) {
    if (SavePDF(image) != 0) state.SkipWithError("save failed");
  }
  ClosePDF(image);
  Count(state);
}

// The plain transfers move the same number of bytes in 64 KB calls.
void BM_PlainRead(benchmark::State& state) {
  NeedSourceFiles();
  std::vector<char> buffer(kPlainChunk);
  const std::string file = Path("plain.bin");
  for (auto _ : state) {
    const int in = ::open(file.c_str(), O_RDONLY);
    while (::read(in, buffer.data(), kPlainChunk) > 0) {
    }
    ::close(in);
  }
  Count(state);
}

void BM_PlainWrite(benchmark::State& state) {
  std::vector<char> buffer(kPlainChunk, 1);
  const auto total = static_cast<std::size_t>(ImageBytes());
  for (auto _ : state) {
    const int out = ::open(Path("written.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (std::size_t done = 0; done < total; done += kPlainChunk)
      if (::write(out, buffer.data(), std::min(kPlainChunk, total - done)) < 0)
        state.SkipWithError("write failed");
    ::close(out);
  }
  Count(state);
}

// The same write into a new file that then replaces the old one, as every save of the program
// does, so that a failed save never destroys the file it was to replace.
void BM_PlainReplace(benchmark::State& state) {
  std::vector<char> buffer(kPlainChunk, 1);
  const auto total = static_cast<std::size_t>(ImageBytes());
  const std::string target = Path("replaced.bin");
  const std::string sibling = target + ".new";
  for (auto _ : state) {
    const int out = ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    for (std::size_t done = 0; done < total; done += kPlainChunk)
      if (::write(out, buffer.data(), std::min(kPlainChunk, total - done)) < 0)
        state.SkipWithError("write failed");
    ::close(out);
    if (::rename(sibling.c_str(), target.c_str()) != 0) state.SkipWithError("rename failed");
  }
  Count(state);
}

void BM_PlainCopy(benchmark::State& state) {
  NeedSourceFiles();
  std::vector<char> buffer(kPlainChunk);
  for (auto _ : state) {
    const int in = ::open(Path("plain.bin").c_str(), O_RDONLY);
    const int out = ::open(Path("copied.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (ssize_t n; (n = ::read(in, buffer.data(), kPlainChunk)) > 0;)
      if (::write(out, buffer.data(), static_cast<std::size_t>(n)) != n) state.SkipWithError("write failed");
    ::close(in);
    ::close(out);
  }
  Count(state);
}

// Whole-file transfers take a good part of a second: wall time, a few runs each.
#define QUILLON_TIMING ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)

BENCHMARK_CAPTURE(BM_LoadPDF, raw_all_lines, "raw.pdf", kAllLines) QUILLON_TIMING;
BENCHMARK_CAPTURE(BM_LoadPDF, raw_16_lines, "raw.pdf", kWindowLines) QUILLON_TIMING;
BENCHMARK_CAPTURE(BM_LoadPDF, run_length_all_lines, "rle.pdf", kAllLines) QUILLON_TIMING;
BENCHMARK_CAPTURE(BM_LoadPDF, run_length_16_lines, "rle.pdf", kWindowLines) QUILLON_TIMING;
BENCHMARK_CAPTURE(BM_SavePDF, raw_all_lines, kCompressNone, kAllLines) QUILLON_TIMING;
BENCHMARK_CAPTURE(BM_SavePDF, raw_16_lines, kCompressNone, kWindowLines) QUILLON_TIMING;
BENCHMARK_CAPTURE(BM_SavePDF, run_length_all_lines, kCompressRunLength, kAllLines) QUILLON_TIMING;
BENCHMARK_CAPTURE(BM_SavePDF, run_length_16_lines, kCompressRunLength, kWindowLines) QUILLON_TIMING;
BENCHMARK(BM_PlainRead) QUILLON_TIMING;
BENCHMARK(BM_PlainWrite) QUILLON_TIMING;
BENCHMARK(BM_PlainReplace) QUILLON_TIMING;
BENCHMARK(BM_PlainCopy) QUILLON_TIMING;

}  // namespace
