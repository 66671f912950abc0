// Raster operations, rectangles, pixels and clipping, on both displays.
#include <gtest/gtest.h>

#include "tests/gdi/gdi_test_support.h"

namespace {

// Draws into small surfaces and compares every pixel with a value worked out independently, so
// stray writes outside the target are caught as well as wrong colours inside it. Inside supplies
// the expected shape and treats right and bottom as excluded, as GDI rectangles do; the
// expectations below rely on that. The BothDisplays tests run once per pixel format, with the
// fixture setting the matching display first, while the shape and clipping tests fix true colour.
bool Inside(int x, int y, const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

class BothDisplays : public ::testing::TestWithParam<PixelFormat> {
 protected:
  // The display must be set before a test body creates its Canvas, and it has to agree with the
  // canvas format, so both come from the same parameter.
  void SetUp() override { UseDisplay(GetParam() == PixelFormat::kIndex8); }
  bool palette() const { return GetParam() == PixelFormat::kIndex8; }
  // Gives neighbouring pixels different values, so a shifted or missized operation shows. The mask
  // and casts wrap large values, for example y = 9 gives 270, stored as 14, identically when
  // painting and when checking.
  std::uint32_t Pattern(int x, int y) const {
    return palette() ? static_cast<std::uint32_t>((x * 13 + y * 7) & 0xFF)
                     : Rgb(static_cast<BYTE>(x * 20), static_cast<BYTE>(y * 30), 99);
  }
  std::uint32_t White() const { return palette() ? 255u : 0x00FFFFFFu; }
};

// Inverting is index ^ 255 on the palette display (whose static colours sit so) and the
// complement on true colour; doing it twice gives the picture back.
TEST_P(BothDisplays, DstInvertTwiceRestoresThePicture) {
  Canvas canvas(12, 10, GetParam());
  canvas.Paint([&](int x, int y) { return Pattern(x, y); });
  const RECT area{2, 3, 9, 7};
  // The top byte of a true-colour pixel stays zero, so it is left out of the mask.
  const std::uint32_t mask = palette() ? 0xFFu : 0x00FFFFFFu;
  // Position plus size has to match area: 2 + 7 = 9 and 3 + 4 = 7. On the palette display pixel
  // (2, 3) holds 26 + 21 = 47 and becomes 208.
  ASSERT_TRUE(PatBlt(canvas.dc(), 2, 3, 7, 4, DSTINVERT));
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) {
    return Inside(x, y, area) ? Pattern(x, y) ^ mask : Pattern(x, y);
  }));
  // InvertRect serves as the second inversion, so the picture returns only if it touches the same
  // pixels in the same way as DSTINVERT.
  InvertRect(canvas.dc(), &area);
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) { return Pattern(x, y); }));
  // The overview frame's way: four one-pixel strips inverted through BitBlt without a source.
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(BitBlt(canvas.dc(), 1, 1, 10, 1, nullptr, 0, 0, DSTINVERT));
    // The side strips cover rows 2 to 7 only, because the top and bottom strips already own the
    // corners; a corner inverted twice in one pass would look untouched.
    ASSERT_TRUE(BitBlt(canvas.dc(), 1, 2, 1, 6, nullptr, 0, 0, DSTINVERT));
    ASSERT_TRUE(BitBlt(canvas.dc(), 10, 2, 1, 6, nullptr, 0, 0, DSTINVERT));
    ASSERT_TRUE(BitBlt(canvas.dc(), 1, 8, 10, 1, nullptr, 0, 0, DSTINVERT));
    const bool drawn = pass == 0;
    EXPECT_TRUE(
        PixelsAre(canvas.surface(),
                  [&](int x, int y) {
                    const bool frame = Inside(x, y, RECT{1, 1, 11, 9}) && !Inside(x, y, RECT{2, 2, 10, 8});
                    return drawn && frame ? Pattern(x, y) ^ mask : Pattern(x, y);
                  }))
        << "pass " << pass;
  }
}

TEST_P(BothDisplays, PatBltSetsConstantsAndThePattern) {
  struct Op {
    DWORD rop;
    std::uint32_t pixel;
  };
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // Red is static entry 249 on the palette display, and black is 0 in both formats.
  const Op ops[] = {{WHITENESS, White()}, {BLACKNESS, 0}, {PATCOPY, palette() ? 249u : 0x00FF0000u}};
  for (const Op& op : ops) {
    Canvas canvas(6, 5, GetParam());
    canvas.Paint([&](int x, int y) { return Pattern(x, y); });
    SelectObject(canvas.dc(), red);
    ASSERT_TRUE(PatBlt(canvas.dc(), 1, 1, 3, 2, op.rop)) << std::hex << op.rop;
    EXPECT_TRUE(PixelsAre(canvas.surface(),
                          [&](int x, int y) {
                            return Inside(x, y, RECT{1, 1, 4, 3}) ? op.pixel : Pattern(x, y);
                          }))
        << std::hex << op.rop;
    // The brush is shared by all rounds, so it is taken out of each canvas before that goes away,
    // leaving it selected nowhere when it is deleted below.
    SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
  }
  Canvas canvas(2, 2, GetParam());
  // SRCCOPY needs a source, which PatBlt does not have, so the call must fail.
  EXPECT_FALSE(PatBlt(canvas.dc(), 0, 0, 2, 2, SRCCOPY));
  EXPECT_FALSE(PatBlt(canvas.dc(), 0, 0, 2, 2, 0x00660046));  // SRCINVERT is not kept
  DeleteObject(red);
}

INSTANTIATE_TEST_SUITE_P(Displays, BothDisplays, ::testing::Values(PixelFormat::kRgb32, PixelFormat::kIndex8),
                         [](const auto& info) {
                           // The returned word becomes the test name suffix, which must be unique
                           // and alphanumeric for GoogleTest.
                           return info.param == PixelFormat::kIndex8 ? "Palette" : "TrueColor";
                         });

TEST(Shapes, RectanglesFramesAndFills) {
  UseDisplay(false);
  Canvas canvas(20, 16, PixelFormat::kRgb32);
  canvas.Paint([](int, int) { return 0x00777777u; });
  const RECT fill{1, 1, 6, 4};
  FillRect(canvas.dc(), &fill, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  const RECT frame{8, 1, 14, 6};
  // The frame is one pixel thick and lies inside the rectangle, so {9, 2, 13, 5} keeps the
  // background.
  FrameRect(canvas.dc(), &frame, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SelectObject(canvas.dc(), GetStockObject(GRAY_BRUSH));
  ASSERT_TRUE(Rectangle(canvas.dc(), 2, 8, 10, 15));  // black pen border, grey inside
  // A system colour as a brush, as window classes give their background.
  const RECT window{14, 8, 18, 12};
  // The colour index is passed in place of a handle, plus one so that index 0 is not mistaken for
  // a null brush.
  FillRect(canvas.dc(), &window, reinterpret_cast<HBRUSH>(COLOR_ACTIVECAPTION + 1));

  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) -> std::uint32_t {
    if (Inside(x, y, fill)) return 0;
    if (Inside(x, y, frame) && !Inside(x, y, RECT{9, 2, 13, 5})) return 0x00FFFFFF;
    // The interior is tested before the full rectangle, so the next line matches only the
    // one-pixel pen border.
    if (Inside(x, y, RECT{3, 9, 9, 14})) return 0x00808080;
    if (Inside(x, y, RECT{2, 8, 10, 15})) return 0;
    if (Inside(x, y, window)) return Rgb(0, 0, 128);
    return 0x00777777;
  }));
}

// A DC on part of a window surface: device (0, 0) at the client origin, nothing drawn outside
// its clip, IntersectClipRect narrowing that further in logical coordinates.
TEST(Clipping, SurfaceDcOriginAndClip) {
  UseDisplay(false);
  Surface window(30, 20, PixelFormat::kRgb32);
  const RECT clip{4, 3, 25, 18};
  HDC dc = CreateSurfaceDC(window, 5, 4, clip);
  // Larger than the window on all sides, so the clip alone decides what gets painted.
  const RECT everything{-100, -100, 100, 100};
  FillRect(dc, &everything, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_TRUE(PixelsAre(window, [&](int x, int y) { return Inside(x, y, clip) ? 0x00FFFFFFu : 0u; }));

  RECT box{};
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  // The box is in logical coordinates, the surface clip minus the origin (5, 4): 4 - 5 = -1, 3 - 4
  // = -1, 25 - 5 = 20, 18 - 4 = 14.
  EXPECT_EQ(box.left, -1);
  EXPECT_EQ(box.top, -1);
  EXPECT_EQ(box.right, 20);
  EXPECT_EQ(box.bottom, 14);

  EXPECT_EQ(IntersectClipRect(dc, 2, 2, 8, 6), SIMPLEREGION);
  FillRect(dc, &everything, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_TRUE(PixelsAre(window, [&](int x, int y) {
    // Logical (2, 2)-(8, 6) shifted by the origin (5, 4) gives (7, 6)-(13, 10) on the surface.
    if (Inside(x, y, RECT{7, 6, 13, 10})) return 0u;
    return Inside(x, y, clip) ? 0x00FFFFFFu : 0u;
  }));
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 0, 0));
  // x = 8 is the excluded right edge of the clip, so even a read there is refused.
  EXPECT_EQ(GetPixel(dc, 8, 2), CLR_INVALID);
  EXPECT_EQ(SetPixel(dc, 1, 1, RGB(1, 2, 3)), CLR_INVALID);
  // A disjoint rectangle empties the clip, which is reported as NULLREGION.
  EXPECT_EQ(IntersectClipRect(dc, 50, 50, 60, 60), NULLREGION);
  DeleteDC(dc);
}

}  // namespace
