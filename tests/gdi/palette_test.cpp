// Logical palettes on the 256-colour display: realisation into the system palette, the counts
// RealizePalette reports, nearest mapping, UpdateColors, and DIB colours drawn through a palette.
#include <gtest/gtest.h>

#include <set>

#include "tests/gdi/gdi_test_support.h"

namespace {

// The test's own nearest-colour rule: least squared distance, lowest index on ties.
int Nearest(const std::vector<std::pair<int, COLORREF>>& candidates, COLORREF color) {
  int best = -1;
  int bestDistance = 0;
  for (const auto& [index, c] : candidates) {
    const int dr = GetRValue(c) - GetRValue(color), dg = GetGValue(c) - GetGValue(color),
              db = GetBValue(c) - GetBValue(color);
    const int distance = dr * dr + dg * dg + db * db;
    if (best < 0 || distance < bestDistance || (distance == bestDistance && index < best)) {
      best = index;
      bestDistance = distance;
    }
  }
  return best;
}

std::vector<std::pair<int, COLORREF>> EntriesInUse() {
  std::vector<std::pair<int, COLORREF>> entries;
  for (int i = 0; i < 256; ++i) {
    if (DisplaySystemPalette().InUse(i)) entries.emplace_back(i, DisplaySystemPalette().Color(i));
  }
  return entries;
}

HPALETTE MakePalette(const std::vector<COLORREF>& colors) {
  std::vector<std::uint8_t> block(sizeof(LOGPALETTE) + colors.size() * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = static_cast<WORD>(colors.size());
  for (std::size_t k = 0; k < colors.size(); ++k) {
    logical->palPalEntry[k] =
        PALETTEENTRY{GetRValue(colors[k]), GetGValue(colors[k]), GetBValue(colors[k]), 0};
  }
  return CreatePalette(logical);
}

// Distinct colours that are none of the static ones.
std::vector<COLORREF> Ramp(int count, BYTE blue) {
  std::vector<COLORREF> colors;
  for (int k = 0; k < count; ++k)
    colors.push_back(RGB(static_cast<BYTE>(k), static_cast<BYTE>(k / 2 + 1), blue));
  return colors;
}

class PaletteDevice : public ::testing::Test {
 protected:
  void SetUp() override { UseDisplay(true); }
  void TearDown() override { SetPaletteForegroundTest(nullptr); }
};

TEST_F(PaletteDevice, StartsWithTheStaticColorsAtBothEnds) {
  const COLORREF low[10] = {RGB(0, 0, 0),       RGB(128, 0, 0),    RGB(0, 128, 0),   RGB(128, 128, 0),
                            RGB(0, 0, 128),     RGB(128, 0, 128),  RGB(0, 128, 128), RGB(192, 192, 192),
                            RGB(192, 220, 192), RGB(166, 202, 240)};
  const COLORREF high[10] = {RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),
                             RGB(0, 255, 0),     RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),
                             RGB(0, 255, 255),   RGB(255, 255, 255)};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(DisplaySystemPalette().Color(i), low[i]) << i;
    EXPECT_EQ(DisplaySystemPalette().Color(246 + i), high[i]) << 246 + i;
  }
  EXPECT_EQ(EntriesInUse().size(), 20u);
  HDC screen = CreateDisplayInfoDC();
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 8);
  EXPECT_EQ(GetDeviceCaps(screen, SIZEPALETTE), 256);
  EXPECT_EQ(GetDeviceCaps(screen, NUMRESERVED), 20);
  EXPECT_NE(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE, 0);
  DeleteDC(screen);
}

TEST_F(PaletteDevice, ForegroundTakesFreeEntriesInOrderAndSharesExactColors) {
  const COLORREF a = RGB(10, 20, 30), b = RGB(40, 50, 60), c = RGB(70, 80, 90);
  HPALETTE palette = MakePalette({a, RGB(255, 255, 255), b, a, c});
  HDC dc = CreateDisplayInfoDC();
  SelectPalette(dc, palette, FALSE);
  EXPECT_EQ(RealizePalette(dc), 3u);
  EXPECT_EQ(DisplaySystemPalette().Color(10), a);
  EXPECT_EQ(DisplaySystemPalette().Color(11), b);
  EXPECT_EQ(DisplaySystemPalette().Color(12), c);
  EXPECT_FALSE(DisplaySystemPalette().InUse(13));
  const std::vector<std::uint8_t> expected = {10, 255, 11, 10, 12};
  EXPECT_EQ(static_cast<LogicalPalette*>(palette)->translation(), expected);
  // Realised again unchanged: nothing changed.
  EXPECT_EQ(RealizePalette(dc), 0u);
  DeleteDC(dc);
  DeleteObject(palette);
}

TEST_F(PaletteDevice, EntriesBeyondTheFreeOnesMapToTheNearestInUse) {
  const std::vector<COLORREF> colors = Ramp(240, 200);
  HPALETTE palette = MakePalette(colors);
  HDC dc = CreateDisplayInfoDC();
  SelectPalette(dc, palette, FALSE);
  EXPECT_EQ(RealizePalette(dc), 236u);
  const auto inUse = EntriesInUse();
  EXPECT_EQ(inUse.size(), 256u);
  const auto& translation = static_cast<LogicalPalette*>(palette)->translation();
  for (int k = 0; k < 236; ++k) EXPECT_EQ(translation[static_cast<std::size_t>(k)], 10 + k) << k;
  for (int k = 236; k < 240; ++k) {
    EXPECT_EQ(translation[static_cast<std::size_t>(k)], Nearest(inUse, colors[static_cast<std::size_t>(k)]))
        << k;
  }
  DeleteDC(dc);
  DeleteObject(palette);
}

TEST_F(PaletteDevice, RealizeCountsWhatAnotherPaletteChanged) {
  HPALETTE first = MakePalette(Ramp(30, 100));
  HPALETTE second = MakePalette(Ramp(20, 150));
  HDC dc = CreateDisplayInfoDC();
  SelectPalette(dc, first, FALSE);
  EXPECT_EQ(RealizePalette(dc), 30u);
  SelectPalette(dc, second, FALSE);
  EXPECT_EQ(RealizePalette(dc), 20u);
  // Back in the foreground the first palette rewrites the 20 entries the second took; its other
  // ten kept their colours.
  SelectPalette(dc, first, FALSE);
  EXPECT_EQ(RealizePalette(dc), 20u);
  // In the background nothing in the system palette changes; the second palette's entries now
  // map to the nearest colours in use, which differ from its own entries.
  const std::uint64_t generation = DisplaySystemPalette().Generation();
  SelectPalette(dc, second, TRUE);
  const UINT moved = RealizePalette(dc);
  EXPECT_GT(moved, 0u);
  EXPECT_EQ(DisplaySystemPalette().Generation(), generation);
  const auto inUse = EntriesInUse();
  const auto colors = Ramp(20, 150);
  for (std::size_t k = 0; k < colors.size(); ++k) {
    EXPECT_EQ(static_cast<LogicalPalette*>(second)->translation()[k], Nearest(inUse, colors[k])) << k;
  }
  DeleteDC(dc);
  DeleteObject(first);
  DeleteObject(second);
}

TEST_F(PaletteDevice, TheDefaultPaletteRealisesNothing) {
  HDC dc = CreateDisplayInfoDC();
  EXPECT_EQ(RealizePalette(dc), 0u);
  EXPECT_EQ(EntriesInUse().size(), 20u);
  DeleteDC(dc);
}

// A DIB drawn on the palette display: each colour goes to the nearest entry of the selected
// palette, then to that entry's system index.
TEST_F(PaletteDevice, DibColorsGoThroughTheSelectedPalette) {
  const std::vector<COLORREF> entries = {RGB(10, 10, 10), RGB(100, 0, 0), RGB(0, 100, 0), RGB(0, 0, 100)};
  HPALETTE palette = MakePalette(entries);
  Canvas canvas(8, 2, PixelFormat::kIndex8);
  SelectPalette(canvas.dc(), palette, FALSE);
  ASSERT_EQ(RealizePalette(canvas.dc()), 4u);
  // An 8-bit DIB whose table is near, not equal to, the palette's colours; and a 24-bit one.
  const std::vector<COLORREF> table = {RGB(12, 8, 9), RGB(90, 20, 0), RGB(0, 120, 30), RGB(20, 0, 80)};
  const PackedDib indexed(
      8, 1, 8, table, [](int x, int) { return static_cast<std::uint32_t>(x % 4); }, 4);
  const PackedDib direct(8, 1, 24, {}, [](int x, int) { return Rgb(static_cast<BYTE>(x * 30), 5, 90); });
  ASSERT_NE(
      SetDIBitsToDevice(canvas.dc(), 0, 0, 8, 1, 0, 0, 0, 1, indexed.bits(), indexed.info(), DIB_RGB_COLORS),
      0);
  ASSERT_NE(
      SetDIBitsToDevice(canvas.dc(), 0, 1, 8, 1, 0, 0, 0, 1, direct.bits(), direct.info(), DIB_RGB_COLORS),
      0);

  std::vector<std::pair<int, COLORREF>> logical;
  for (std::size_t k = 0; k < entries.size(); ++k) logical.emplace_back(static_cast<int>(k), entries[k]);
  const auto& translation = static_cast<LogicalPalette*>(palette)->translation();
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) -> std::uint32_t {
    const COLORREF color =
        y == 0 ? table[static_cast<std::size_t>(x % 4)] : RGB(static_cast<BYTE>(x * 30), 5, 90);
    return translation[static_cast<std::size_t>(Nearest(logical, color))];
  }));
  SelectPalette(canvas.dc(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  DeleteObject(palette);
}

Surface* g_activeSurface = nullptr;

// A window whose palette another window pushed out of the system palette remaps its pixels
// with UpdateColors instead of repainting.
TEST_F(PaletteDevice, UpdateColorsRemapsToTheChangedSystemPalette) {
  const std::vector<COLORREF> mine = Ramp(6, 60);
  const std::vector<COLORREF> theirs = Ramp(12, 220);
  HPALETTE myPalette = MakePalette(mine);
  HPALETTE theirPalette = MakePalette(theirs);
  Canvas window(6, 3, PixelFormat::kIndex8);
  Canvas other(2, 2, PixelFormat::kIndex8);
  SetPaletteForegroundTest([](const Surface& surface) { return &surface == g_activeSurface; });

  g_activeSurface = &window.surface();
  SelectPalette(window.dc(), myPalette, FALSE);
  ASSERT_EQ(RealizePalette(window.dc()), 6u);
  const PackedDib dib(
      6, 3, 8, mine, [](int x, int) { return static_cast<std::uint32_t>(x); }, 6);
  ASSERT_NE(SetDIBitsToDevice(window.dc(), 0, 0, 6, 3, 0, 0, 0, 3, dib.bits(), dib.info(), DIB_RGB_COLORS),
            0);
  EXPECT_TRUE(PixelsAre(window.surface(), [](int x, int) { return static_cast<std::uint32_t>(10 + x); }));

  // The other window becomes active and takes the free entries.
  g_activeSurface = &other.surface();
  SelectPalette(other.dc(), theirPalette, FALSE);
  ASSERT_EQ(RealizePalette(other.dc()), 12u);
  // The first window realises in the background (it is not active) and remaps.
  EXPECT_GT(RealizePalette(window.dc()), 0u);
  EXPECT_TRUE(UpdateColors(window.dc()));
  const auto inUse = EntriesInUse();
  EXPECT_TRUE(PixelsAre(window.surface(), [&](int x, int) {
    return static_cast<std::uint32_t>(Nearest(inUse, mine[static_cast<std::size_t>(x)]));
  }));
  // A second UpdateColors finds nothing more to remap.
  const Surface before = window.surface();
  EXPECT_TRUE(UpdateColors(window.dc()));
  EXPECT_TRUE(PixelsAre(window.surface(), [&](int x, int y) { return before.Pixel(x, y); }));

  SelectPalette(window.dc(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  SelectPalette(other.dc(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  DeleteObject(myPalette);
  DeleteObject(theirPalette);
}

TEST_F(PaletteDevice, LogicalColorsUseTheNearestStaticColor) {
  Canvas canvas(3, 1, PixelFormat::kIndex8);
  HBRUSH red = CreateSolidBrush(RGB(240, 10, 10));
  const RECT left{0, 0, 1, 1};
  FillRect(canvas.dc(), &left, red);
  SetPixel(canvas.dc(), 1, 0, RGB(100, 100, 100));  // between the greys 128 and 0: 128 is nearer
  EXPECT_EQ(SetPixel(canvas.dc(), 2, 0, RGB(250, 250, 250)), RGB(255, 255, 255));
  EXPECT_TRUE(PixelsAre(canvas.surface(), [](int x, int) {
    return std::uint32_t{x == 0 ? 249u : x == 1 ? 248u : 255u};
  }));
  DeleteObject(red);
}

TEST(Palette, TrueColorRealisesNothingAndDrawsExactColors) {
  UseDisplay(false);
  HPALETTE palette = MakePalette({RGB(1, 2, 3), RGB(4, 5, 6)});
  Canvas canvas(2, 1, PixelFormat::kRgb32);
  SelectPalette(canvas.dc(), palette, FALSE);
  EXPECT_EQ(RealizePalette(canvas.dc()), 0u);
  EXPECT_EQ(GetDeviceCaps(canvas.dc(), SIZEPALETTE), 0);
  const PackedDib dib(2, 1, 1, {RGB(7, 8, 9), RGB(200, 201, 202)},
                      [](int x, int) { return static_cast<std::uint32_t>(x); });
  ASSERT_NE(SetDIBitsToDevice(canvas.dc(), 0, 0, 2, 1, 0, 0, 0, 1, dib.bits(), dib.info(), DIB_RGB_COLORS),
            0);
  EXPECT_TRUE(
      PixelsAre(canvas.surface(), [](int x, int) { return x == 0 ? Rgb(7, 8, 9) : Rgb(200, 201, 202); }));
  SelectPalette(canvas.dc(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  DeleteObject(palette);
}

// Mapping a whole image's colours searches only the entries that can be nearest in each part of
// the colour cube; it must still find exactly what a search of every entry finds, ties included.
TEST(Palette, ImageColorMatchingAgreesWithAnExhaustiveSearch) {
  const std::vector<COLORREF> cube = [] {
    std::vector<COLORREF> colors;
    for (int k = 0; k < 256; ++k)
      colors.push_back(RGB(BYTE((k >> 5) * 255 / 7), BYTE(((k >> 2) & 7) * 255 / 7), BYTE((k & 3) * 85)));
    return colors;
  }();
  // Few entries, each repeated, so that ties abound.
  const std::vector<COLORREF> coarse = {RGB(0, 0, 0),       RGB(128, 128, 128), RGB(0, 0, 0),
                                        RGB(255, 255, 255), RGB(128, 128, 128), RGB(64, 192, 64)};
  for (const auto& palette : {cube, coarse}) {
    std::vector<std::pair<int, COLORREF>> indexed;
    std::vector<std::uint8_t> outputs;
    for (std::size_t k = 0; k < palette.size(); ++k) {
      indexed.emplace_back(static_cast<int>(k), palette[k]);
      outputs.push_back(static_cast<std::uint8_t>(k));
    }
    ColorTranslator translator(palette, outputs);
    std::uint32_t state = 12345;
    for (int n = 0; n < 60000; ++n) {
      state = state * 1664525u + 1013904223u;
      const COLORREF color = (n % 3 == 0 ? state >> 8 : (state >> 8) & 0x00F0F0F0) & 0x00FFFFFF;
      ASSERT_EQ(translator.Map(color), Nearest(indexed, color)) << std::hex << color;
    }
  }
}

TEST(Palette, CreateAndNearestIndex) {
  UseDisplay(true);
  // Equally far from entries 1 and 3: the lower index wins.
  HPALETTE palette = MakePalette({RGB(0, 0, 0), RGB(100, 0, 0), RGB(0, 200, 0), RGB(120, 0, 0)});
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(110, 0, 0)), 1u);
  EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(0, 180, 0)), 2u);
  DeleteObject(palette);

  std::vector<std::uint8_t> block(sizeof(LOGPALETTE) + 300 * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  const std::pair<WORD, WORD> refused[] = {{0x200, 4}, {0x300, 0}, {0x300, 257}};
  for (const auto& [version, count] : refused) {
    logical->palVersion = version;
    logical->palNumEntries = count;
    EXPECT_EQ(CreatePalette(logical), nullptr) << version << " " << count;
  }
}

}  // namespace
