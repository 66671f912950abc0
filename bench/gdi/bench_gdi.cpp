// How fast images reach the screen: a 1024 x 768 DIB drawn 1:1, enlarged 4x and reduced to 1/4
// onto a true-colour window surface and onto the 256-colour display, and a whole-surface BitBlt.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A packed DIB with a photograph's variety of colours (24 bits) or a full grey ramp (8 bits).
class Dib {
 public:
  // Lays header, colour table and pixel rows out one after another in a single block. A 24-bit DIB
  // has no table, so its pixels follow the header directly.
  explicit Dib(int bitCount) {
    const int colors = bitCount == 24 ? 0 : 256;
    // DIB rows are padded to whole 32-bit units: 1024 pixels take 24576 / 32 * 4 = 3072 bytes at
    // 24 bits and 1024 bytes at 8.
    stride_ = (static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
    block_.resize(sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(colors) * sizeof(RGBQUAD) +
                  stride_ * kHeight);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = kWidth;
    // A positive height makes the DIB bottom-up, so row 0 in memory is the lowest line of the
    // picture.
    header.biHeight = kHeight;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    std::memcpy(block_.data(), &header, sizeof header);
    auto* table = reinterpret_cast<RGBQUAD*>(block_.data() + sizeof header);
    for (int k = 0; k < colors; ++k) table[k] = RGBQUAD{BYTE(k), BYTE(k), BYTE(k), 0};
    bits_ = block_.data() + sizeof header + static_cast<std::size_t>(colors) * sizeof(RGBQUAD);
    for (int y = 0; y < kHeight; ++y) {
      std::uint8_t* row = bits_ + static_cast<std::size_t>(y) * stride_;
      for (int x = 0; x < kWidth; ++x) {
        if (bitCount == 24) {
          // Bytes go in blue, green, red order, and the casts wrap each sum modulo 256.
          row[3 * x] = static_cast<std::uint8_t>(x * 7 + y);
          row[3 * x + 1] = static_cast<std::uint8_t>(y * 3 + x / 4);
          row[3 * x + 2] = static_cast<std::uint8_t>((x ^ y) + x / 3);
        } else {
          row[x] = static_cast<std::uint8_t>(x + y);
        }
      }
    }
  }

  const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(block_.data()); }
  const void* bits() const { return bits_; }

 private:
  std::vector<std::uint8_t> block_;
  // Points into block_, so the block must not be resized once the constructor has set this.
  std::uint8_t* bits_ = nullptr;
  std::size_t stride_ = 0;
};

// The 8 x 8 x 4 colour cube a 24-bit image is shown through on the palette display.
HPALETTE ColorCube() {
  std::vector<std::uint8_t> block(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = 256;
  for (int k = 0; k < 256; ++k) {
    // The index holds red in its top three bits, green in the next three and blue in the low two.
    // Entry 157 (binary 100 111 01) gives red 4 * 255 / 7 = 145, green 255 and blue 85.
    logical->palPalEntry[k] =
        PALETTEENTRY{BYTE((k >> 5) * 255 / 7), BYTE(((k >> 2) & 7) * 255 / 7), BYTE((k & 3) * 85), 0};
  }
  // The caller owns the palette and has to delete it.
  return CreatePalette(logical);
}

// zoom > 0 enlarges, zoom < 0 reduces, as the program's zoom factors do.
void DrawDib(benchmark::State& state, int bitCount, bool paletteDevice) {
  DisplayConfig config;
  config.paletteDevice = paletteDevice;
  // Has to come before the window surface is made, because that takes its pixel format from the
  // display.
  ConfigureDisplay(config);
  const int zoom = static_cast<int>(state.range(0));
  const Dib dib(bitCount);
  Surface window(kWidth, kHeight, DisplayPixelFormat());
  HDC dc = CreateSurfaceDC(window, 0, 0, window.Bounds());
  HPALETTE palette = ColorCube();
  SelectPalette(dc, palette, FALSE);
  // Works on the palette selected just before, so the two calls keep this order.
  RealizePalette(dc);
  // This mode drops surplus rows and columns when reducing instead of combining their colours.
  SetStretchBltMode(dc, COLORONCOLOR);
  // Zoom 4 gives 4096 x 3072, of which only 1024 x 768 fits the window and is counted below; zoom
  // -4 gives 256 x 192, counted whole.
  const int w = zoom > 0 ? kWidth * zoom : kWidth / -zoom;
  const int h = zoom > 0 ? kHeight * zoom : kHeight / -zoom;
  for (auto _ : state) {
    StretchDIBits(dc, 0, 0, w, h, 0, 0, kWidth, kHeight, dib.bits(), dib.info(), DIB_RGB_COLORS, SRCCOPY);
    // Makes the compiler treat the drawn pixels as used, so the writes stay in the timed loop.
    benchmark::ClobberMemory();
  }
  // Pixels written: the part of the stretched image that fits the window.
  state.SetItemsProcessed(state.iterations() * std::min(w, kWidth) * std::min(h, kHeight));
  // GDI wants a palette out of every DC before it is deleted, hence the stock palette goes back in
  // first.
  SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  DeleteDC(dc);
  DeleteObject(palette);
}

void BM_StretchDIBits24TrueColor(benchmark::State& state) { DrawDib(state, 24, false); }
void BM_StretchDIBits8TrueColor(benchmark::State& state) { DrawDib(state, 8, false); }
void BM_StretchDIBits24Palette(benchmark::State& state) { DrawDib(state, 24, true); }
void BM_StretchDIBits8Palette(benchmark::State& state) { DrawDib(state, 8, true); }

// The arguments are the zoom factors: 1:1, enlarged 4x and reduced to 1/4.
BENCHMARK(BM_StretchDIBits24TrueColor)->Arg(1)->Arg(4)->Arg(-4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchDIBits8TrueColor)->Arg(1)->Arg(4)->Arg(-4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchDIBits24Palette)->Arg(1)->Arg(4)->Arg(-4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchDIBits8Palette)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SetDIBitsToDevice24TrueColor(benchmark::State& state) {
  ConfigureDisplay(DisplayConfig{});
  const Dib dib(24);
  Surface window(kWidth, kHeight, PixelFormat::kRgb32);
  HDC dc = CreateSurfaceDC(window, 0, 0, window.Bounds());
  for (auto _ : state) {
    SetDIBitsToDevice(dc, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, dib.bits(), dib.info(), DIB_RGB_COLORS);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  DeleteDC(dc);
}
BENCHMARK(BM_SetDIBitsToDevice24TrueColor)->Unit(benchmark::kMillisecond);

// A whole window's worth from a memory DC, as a cached device bitmap is shown at zoom 1.
void BM_BitBltFullSurface(benchmark::State& state) {
  ConfigureDisplay(DisplayConfig{});
  Surface window(kWidth, kHeight, PixelFormat::kRgb32);
  HDC dc = CreateSurfaceDC(window, 0, 0, window.Bounds());
  HDC memory = CreateCompatibleDC(dc);
  // Made from the window's DC, because a new memory DC starts with a monochrome bitmap and a
  // bitmap compatible with it would be monochrome too.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
  SelectObject(memory, bitmap);
  for (auto _ : state) {
    BitBlt(dc, 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  // Deleting the memory DC first releases the bitmap, which GDI does not delete while it is
  // selected.
  DeleteDC(memory);
  DeleteObject(bitmap);
  DeleteDC(dc);
}
BENCHMARK(BM_BitBltFullSurface)->Unit(benchmark::kMillisecond);

}  // namespace
