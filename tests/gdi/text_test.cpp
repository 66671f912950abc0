// Text with the real fonts: metrics of the two system fonts, glyphs landing inside the extent
// GetTextExtent reports, umlauts, opaque cells, alignment and DrawText's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/gdi/gdi_test_support.h"

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
// Black is the text colour of a fresh DC, so tests that set no colour look for this value.
constexpr std::uint32_t kInk = 0;

// The bounding box of the pixels of one value, if any.
std::optional<RECT> InkBox(const Surface& surface, std::uint32_t ink) {
  // The right and bottom edges are exclusive, as usual for a RECT: a single pixel at (3, 4) gives
  // {3, 4, 4, 5}. The value must match exactly, so passing a background colour finds the filled
  // cells instead of the glyphs.
  std::optional<RECT> box;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      if (surface.Pixel(x, y) != ink) continue;
      if (!box) box = RECT{x, y, x + 1, y + 1};
      box->left = std::min(box->left, x);
      box->top = std::min(box->top, y);
      box->right = std::max(box->right, x + 1);
      box->bottom = std::max(box->bottom, y + 1);
    }
  }
  return box;
}

// Each test draws on a white canvas with a transparent background, so the only pixels that change
// are ink. Some tests call SetUp again to wipe the canvas between drawings; that resets the
// background mode but not the alignment, colours or font.
class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDisplay(false);
    canvas_.Paint([](int, int) { return kWhite; });
    SetBkMode(dc(), TRANSPARENT);
  }
  HDC dc() const { return canvas_.dc(); }
  Surface& surface() { return canvas_.surface(); }

  Canvas canvas_{160, 60, PixelFormat::kRgb32};
};

TEST_F(Text, TheSystemFontsAreHelveticaBold12AndTerminus8x16) {
  TEXTMETRIC system{};
  ASSERT_TRUE(GetTextMetrics(dc(), &system));
  EXPECT_EQ(system.tmHeight, 14);
  EXPECT_EQ(system.tmAscent + system.tmDescent, system.tmHeight);
  EXPECT_EQ(system.tmWeight, FW_BOLD);
  // The flag means the opposite of its name: set for variable pitch, clear for fixed pitch.
  EXPECT_NE(system.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // variable pitch
  // Dialog units rest on these values, so they have to agree with the metrics of the font the DC
  // starts with.
  const BaseUnits units = SystemFontBaseUnits();
  EXPECT_EQ(units.cx, system.tmAveCharWidth);
  EXPECT_EQ(units.cy, system.tmHeight);
  EXPECT_GE(units.cx, 7);
  EXPECT_LE(units.cx, 8);
  EXPECT_GT(system.tmMaxCharWidth, system.tmAveCharWidth);

  // GetTextMetrics describes the font selected at the time, so the selection has to come first.
  SelectObject(dc(), GetStockObject(SYSTEM_FIXED_FONT));
  TEXTMETRIC fixed{};
  ASSERT_TRUE(GetTextMetrics(dc(), &fixed));
  // The 16 rows of a line are glyph height plus external leading. The extent checked below counts
  // only tmHeight.
  EXPECT_EQ(fixed.tmHeight + fixed.tmExternalLeading, 16);
  EXPECT_EQ(fixed.tmMaxCharWidth, 8);
  EXPECT_EQ(fixed.tmAveCharWidth, 8);
  EXPECT_EQ(fixed.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
  // Every character of a fixed font advances one cell, umlauts and all.
  EXPECT_EQ(LOWORD(GetTextExtent(dc(), "iWäß")), 32);
  EXPECT_EQ(HIWORD(GetTextExtent(dc(), "iWäß")), fixed.tmHeight);
}

// The ink of a text drawn at a point lies inside the box its extent gives, for each alignment.
TEST_F(Text, GlyphsLandInsideTheExtent) {
  struct Case {
    UINT align;
    const char* text;
  };
  const Case cases[] = {{TA_LEFT | TA_TOP, "Wäg Übung"},
                        {TA_RIGHT | TA_TOP, "Größe"},
                        {TA_CENTER | TA_BOTTOM, "Ja"},
                        {TA_LEFT | TA_BASELINE, "Hilfe ..."}};
  for (const Case& c : cases) {
    SetUp();
    // This has to be set in every round, since the alignment of the round before is still in the
    // DC.
    SetTextAlign(dc(), c.align);
    const int x = 80, y = 30;
    ASSERT_TRUE(TextOut(dc(), x, y, c.text));
    const DWORD extent = GetTextExtent(dc(), c.text);
    const int w = LOWORD(extent), h = HIWORD(extent);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc(), &metrics);
    // TA_CENTER (6) contains the bit of TA_RIGHT (2), so it must be compared as a whole and first;
    // otherwise centred text would count as right-aligned. With w = 20 the left edge is 70 when
    // centred and 60 when right-aligned.
    const int left = (c.align & TA_CENTER) == TA_CENTER ? x - w / 2 : (c.align & TA_RIGHT) ? x - w : x;
    // The same holds here: TA_BASELINE (24) contains the bit of TA_BOTTOM (8).
    const int top = (c.align & TA_BASELINE) == TA_BASELINE ? y - metrics.tmAscent
                    : (c.align & TA_BOTTOM)                ? y - h
                                                           : y;
    const auto ink = InkBox(surface(), kInk);
    ASSERT_TRUE(ink) << c.text;
    EXPECT_GE(ink->left, left) << c.text;
    // Lying inside the box is not enough. Ink must also begin within 2 pixels of the left edge and
    // end within 3 of the right one, so a wrongly aligned text or too wide an extent fails.
    EXPECT_LE(ink->left, left + 2) << c.text;
    EXPECT_LE(ink->right, left + w) << c.text;
    EXPECT_GE(ink->right, left + w - 3) << c.text;
    EXPECT_GE(ink->top, top) << c.text;
    EXPECT_LE(ink->bottom, top + h) << c.text;
  }
}

TEST_F(Text, UmlautsHaveTheirOwnGlyphs) {
  const std::pair<const char*, const char*> pairs[] = {{"a", "ä"}, {"o", "ö"}, {"U", "Ü"}};
  for (const auto& [plain, umlaut] : pairs) {
    SetUp();
    TextOut(dc(), 10, 10, plain);
    const auto plainInk = InkBox(surface(), kInk);
    // Without wiping the canvas the box would take in the plain letter as well.
    SetUp();
    TextOut(dc(), 10, 10, umlaut);
    const auto umlautInk = InkBox(surface(), kInk);
    ASSERT_TRUE(plainInk && umlautInk) << umlaut;
    // The dots sit above the letter.
    EXPECT_LT(umlautInk->top, plainInk->top) << umlaut;
    // Both letters stand on the same baseline, so only the top may differ.
    EXPECT_EQ(umlautInk->bottom, plainInk->bottom) << umlaut;
  }
  // Text that is not UTF-8 falls back to one character per byte, not to nothing.
  SetUp();
  // The byte 0xE4 announces a three-byte UTF-8 sequence, but the string ends right after it.
  TextOut(dc(), 10, 10, "\xE4");
  EXPECT_TRUE(InkBox(surface(), kInk));
}

// The Helvetica face has no arrows; DejaVu draws them on the same baseline.
TEST_F(Text, CharactersTheFaceLacksComeFromTheFallback) {
  const int arrow = LOWORD(GetTextExtent(dc(), "→"));
  EXPECT_GT(arrow, 0);
  TextOut(dc(), 10, 10, "→");
  const auto ink = InkBox(surface(), kInk);
  ASSERT_TRUE(ink);
  EXPECT_GE(ink->left, 10);
  EXPECT_LE(ink->right, 10 + arrow);
}

TEST(Font, AMissingFaceFallsBackToDejaVu) {
  Font font(FontFiles{"/nonexistent/helvB12.pcf.gz", 0,
                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 12, false});
  const FontMetrics& metrics = font.Metrics();
  EXPECT_GE(metrics.height, 13);
  EXPECT_LE(metrics.height, 16);
  const Glyph& glyph = font.GlyphFor(U'Ä');
  EXPECT_GT(glyph.advance, 0);
  // The ink holds one element per pixel, and the ones are counted; an empty glyph would fail here
  // even if its advance were right.
  EXPECT_GT(std::count(glyph.ink.begin(), glyph.ink.end(), 1), 10);
  // Without any face text draws nothing but keeps a fixed cell, so that layouts keep their shape.
  Font none(FontFiles{"/nonexistent/a.pcf", 0, "/nonexistent/b.ttf", 12, false});
  EXPECT_EQ(none.Metrics().height, 16);
  // Three characters of the fixed cell, 3 * 8 = 24.
  EXPECT_EQ(none.TextWidth(U"abc"), 24);
  EXPECT_TRUE(none.GlyphFor(U'a').ink.empty());
}

TEST_F(Text, OpaqueTextFillsItsCellsWithTheBackground) {
  SetBkMode(dc(), OPAQUE);
  SetBkColor(dc(), RGB(0, 0, 128));
  SetTextColor(dc(), RGB(255, 255, 0));
  ASSERT_TRUE(TextOut(dc(), 7, 5, "Datei"));
  const DWORD extent = GetTextExtent(dc(), "Datei");
  const RECT cells{7, 5, 7 + LOWORD(extent), 5 + HIWORD(extent)};
  // Counting the text pixels is what proves that glyphs were drawn; cells holding nothing but
  // background would pass the checks in the loop.
  int ink = 0;
  for (int y = 0; y < surface().height(); ++y) {
    for (int x = 0; x < surface().width(); ++x) {
      const std::uint32_t pixel = surface().Pixel(x, y);
      const bool inside = x >= cells.left && x < cells.right && y >= cells.top && y < cells.bottom;
      if (!inside) {
        ASSERT_EQ(pixel, kWhite) << x << "," << y;
      } else {
        // Only the two exact colours are allowed, which also rules out blended edges.
        ASSERT_TRUE(pixel == Rgb(0, 0, 128) || pixel == Rgb(255, 255, 0)) << x << "," << y;
        ink += pixel == Rgb(255, 255, 0);
      }
    }
  }
  EXPECT_GT(ink, 20);
}

TEST_F(Text, DrawTextAlignsInItsRectangle) {
  SetBkMode(dc(), OPAQUE);
  SetBkColor(dc(), RGB(0, 255, 0));
  RECT rect{10, 4, 150, 54};
  const int height = DrawText(dc(), "Abbruch", &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const DWORD extent = GetTextExtent(dc(), "Abbruch");
  EXPECT_EQ(height, HIWORD(extent));
  // The search is for the background colour, so the box is that of the text cells and not of the
  // letters.
  const auto cells = InkBox(surface(), Rgb(0, 255, 0));
  ASSERT_TRUE(cells);
  const int w = LOWORD(extent), h = HIWORD(extent);
  // The rectangle is 140 wide and 50 high. With w = 45 the cells start at 10 + 95 / 2 = 57, so an
  // odd pixel is left over on the right; with h = 14 they start at 4 + 18 = 22.
  EXPECT_EQ(cells->left, 10 + (140 - w) / 2);
  EXPECT_EQ(cells->right, 10 + (140 - w) / 2 + w);
  EXPECT_EQ(cells->top, 4 + (50 - h) / 2);
  EXPECT_EQ(cells->bottom, 4 + (50 - h) / 2 + h);
}

TEST_F(Text, DrawTextBreaksLinesAndMeasures) {
  const int h = HIWORD(GetTextExtent(dc(), "x"));
  const int widest = LOWORD(GetTextExtent(dc(), "durchgeführt"));
  // Word breaks where the next word would not fit, and at line feeds: "Soll eine", "Anpassung",
  // "durchgeführt", "werden ?".
  RECT rect{0, 0, widest + 2, 0};
  EXPECT_EQ(DrawText(dc(), "Soll eine Anpassung\ndurchgeführt werden ?", &rect, DT_WORDBREAK | DT_CALCRECT),
            4 * h);
  EXPECT_EQ(rect.bottom, 4 * h);
  // The width comes back as that of the longest line, 2 less than was allowed, and the zero height
  // passed in is no limit.
  EXPECT_EQ(rect.right, widest);
  EXPECT_TRUE(PixelsAre(surface(), [](int, int) { return kWhite; }));  // measuring draws nothing
  // One line without a word break, whatever the width.
  RECT single{0, 0, 5, 0};
  EXPECT_EQ(DrawText(dc(), "Ja Nein", &single, DT_SINGLELINE | DT_CALCRECT), h);
  // Here the rectangle grows from 5 pixels to the full width of the text.
  EXPECT_EQ(single.right, LOWORD(GetTextExtent(dc(), "Ja Nein")));
}

TEST_F(Text, AnAmpersandUnderlinesTheNextCharacter) {
  RECT rect{4, 4, 150, 40};
  DrawText(dc(), "&Datei && mehr", &rect, DT_LEFT);
  // The reference canvas shows the text as it should read, without prefix handling, so the two
  // pictures may differ in the underline alone.
  Canvas plain(160, 60, PixelFormat::kRgb32);
  plain.Paint([](int, int) { return kWhite; });
  SetBkMode(plain.dc(), TRANSPARENT);
  DrawText(plain.dc(), "Datei & mehr", &rect, DT_LEFT | DT_NOPREFIX);
  TEXTMETRIC metrics{};
  GetTextMetrics(dc(), &metrics);
  // The text starts at y = 4, so 4 + tmAscent is the first row below the baseline, and the
  // underline lies one row further down. With an ascent of 11 that is y = 16.
  const int underlineY = 4 + metrics.tmAscent + 1;
  const int d = LOWORD(GetTextExtent(dc(), "D"));
  EXPECT_TRUE(PixelsAre(surface(), [&](int x, int y) {
    return y == underlineY && x >= 4 && x < 4 + d ? kInk : plain.surface().Pixel(x, y);
  }));
}

TEST_F(Text, DrawTextClipsToItsRectangleUnlessToldNot) {
  RECT rect{20, 10, 30, 20};
  DrawText(dc(), "Bildschirm Operation", &rect, DT_LEFT | DT_SINGLELINE);
  const auto clipped = InkBox(surface(), kInk);
  ASSERT_TRUE(clipped);
  EXPECT_GE(clipped->left, 20);
  EXPECT_LE(clipped->right, 30);
  EXPECT_LE(clipped->bottom, 20);
  // This draws over the clipped text without wiping it. That does no harm, because the checks
  // above showed no ink beyond x = 30.
  DrawText(dc(), "Bildschirm Operation", &rect, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(InkBox(surface(), kInk)->right, 30);
}

// The palette display draws text in the static colour nearest the text colour.
TEST(TextOnThePaletteDisplay, UsesStaticIndices) {
  UseDisplay(true);
  Canvas canvas(40, 20, PixelFormat::kIndex8);
  SetBkColor(canvas.dc(), RGB(255, 255, 255));
  SetTextColor(canvas.dc(), RGB(0, 0, 130));
  TextOut(canvas.dc(), 0, 0, "Öl");
  // The colour RGB(0, 0, 130) is not in the palette; the nearest static one is navy, index 4.
  const auto ink = InkBox(canvas.surface(), 4);
  ASSERT_TRUE(ink);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      const std::uint32_t pixel = canvas.surface().Pixel(x, y);
      // Three values may occur: 4 for ink, 255 for the white of the opaque cells, and 0 where the
      // canvas was never painted.
      ASSERT_TRUE(pixel == 4 || pixel == 255 || pixel == 0) << x << "," << y;
    }
  }
}

}  // namespace
