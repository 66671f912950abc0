// Object lifetimes, selection rules, device capabilities, the display setting and the system
// colours.
#include <gtest/gtest.h>

#include "tests/gdi/gdi_test_support.h"
#include "tests/support/test_files.h"
#include "tests/support/trace_capture.h"

namespace {

// Exercises handle lifetimes, selection rules, capability figures, WIN.INI display settings and
// system colours through the public GDI calls. A handle's life runs from creation through
// selection to deletion, and the tests check what each call returns at every stage, including
// after the object is gone. The display setting is shared state: a test that depends on colour
// depth or screen size sets it with UseDisplay or ConfigureDisplay before it makes a DC or bitmap.
// Cleanup order matters too, because a bitmap stays tied to the memory DC it is selected into
// until that DC is deleted.
TEST(Objects, StockObjectsSurviveDeleteObject) {
  UseDisplay(false);
  for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN,
                    BLACK_PEN, NULL_PEN, SYSTEM_FONT, SYSTEM_FIXED_FONT, DEFAULT_PALETTE}) {
    HGDIOBJ object = GetStockObject(index);
    ASSERT_NE(object, nullptr) << index;
    // Deleting a stock object reports success but does nothing: the handle stays valid and the
    // next GetStockObject returns the same one.
    EXPECT_TRUE(DeleteObject(object)) << index;
    EXPECT_TRUE(IsGdiObject(object)) << index;
    EXPECT_EQ(GetStockObject(index), object) << index;
  }
  // Index 9 lies between the pens and the fonts and has no stock object, so the lookup gives null.
  EXPECT_EQ(GetStockObject(9), nullptr);
  EXPECT_FALSE(DeleteObject(nullptr));
}

// An object deleted while selected stays usable in that DC and goes when it is replaced.
TEST(Objects, DeletingASelectedObjectWaitsForItsRelease) {
  UseDisplay(false);
  Canvas canvas(4, 1, PixelFormat::kRgb32);
  HPEN red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
  ASSERT_NE(red, nullptr);
  // A new DC starts with the black pen, which SelectObject hands back as the previous object.
  EXPECT_EQ(SelectObject(canvas.dc(), red), GetStockObject(BLACK_PEN));
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_FALSE(DeleteObject(red));  // asked once already
  MoveTo(canvas.dc(), 0, 0);
  // The end point is not drawn, so going to x = 4 covers pixels 0 to 3, the whole canvas, and
  // shows that the deleted pen still draws.
  LineTo(canvas.dc(), 4, 0);
  EXPECT_TRUE(PixelsAre(canvas.surface(), [](int, int) { return 0x00FF0000u; }));
  // This call releases the pen and also returns its handle, which is good only for comparison from
  // here on.
  EXPECT_EQ(SelectObject(canvas.dc(), GetStockObject(BLACK_PEN)), red);
  EXPECT_FALSE(IsGdiObject(red));
}

TEST(Objects, ABitmapGoesIntoOneMemoryDcOfItsFormat) {
  UseDisplay(true);
  HDC first = CreateCompatibleDC(nullptr);
  HDC second = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(first, 8, 8);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_NE(SelectObject(first, bitmap), nullptr);
  // Refused because the bitmap is still selected into the first DC.
  EXPECT_EQ(SelectObject(second, bitmap), nullptr);
  // A printer page is true colour, and so are its bitmaps; they do not fit the palette display.
  Surface page(10, 10, PixelFormat::kRgb32);
  DeviceCaps printer;
  printer.technology = DT_RASPRINTER;
  HDC pageDc = CreatePageDC(page, printer);
  HBITMAP pageBitmap = CreateCompatibleBitmap(pageDc, 4, 4);
  EXPECT_EQ(SelectObject(second, pageBitmap), nullptr);
  // Windows DCs take no bitmaps at all.
  Canvas canvas(2, 2, PixelFormat::kIndex8);
  EXPECT_EQ(SelectObject(canvas.dc(), bitmap), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(first, 0, 5), nullptr);

  // Deleting the first DC releases the bitmap, so the selection that failed above now succeeds.
  DeleteDC(first);
  EXPECT_NE(SelectObject(second, bitmap), nullptr);
  DeleteDC(second);
  DeleteDC(pageDc);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteObject(pageBitmap));
}

TEST(DeviceCaps, DisplayAndPrinterFigures) {
  WriteFileText(TestPath("WIN.INI"), "[desktop]\nWidth=800\nHeight=600\n");
  // The file has to be written before FromWinIni reads it, and the setting applied before the DC
  // is created. With no Colors entry the display is true colour, hence 24 bits and no palette
  // below.
  ConfigureDisplay(DisplayConfig::FromWinIni());
  HDC screen = CreateDisplayInfoDC();
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 800);
  EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 600);
  EXPECT_EQ(GetDeviceCaps(screen, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 24);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(screen, SIZEPALETTE), 0);
  const int raster = GetDeviceCaps(screen, RASTERCAPS);
  // RC_PALETTE is in the mask but not in the expected value, so this checks that the four transfer
  // bits are set and the palette bit is clear.
  EXPECT_EQ(raster & (RC_BITBLT | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB | RC_PALETTE),
            RC_BITBLT | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB);
  // A memory DC reports the device it is compatible with.
  HDC memory = CreateCompatibleDC(screen);
  EXPECT_EQ(GetDeviceCaps(memory, HORZRES), 800);
  DeleteDC(memory);
  DeleteDC(screen);

  Surface page(2400, 3300, PixelFormat::kRgb32);
  DeviceCaps printer;
  printer.technology = DT_RASPRINTER;
  printer.horzRes = 2400;
  printer.vertRes = 3300;
  printer.logPixelsX = printer.logPixelsY = 300;
  printer.bitsPixel = 1;
  HDC pageDc = CreatePageDC(page, printer);
  EXPECT_EQ(GetDeviceCaps(pageDc, TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(GetDeviceCaps(pageDc, LOGPIXELSX), 300);
  // 2400 pixels at 300 per inch are 8 inches, or 203.2 mm, reported as 203.
  EXPECT_EQ(GetDeviceCaps(pageDc, HORZSIZE), 203);
  // One bit per pixel gives 2 colours: the figure follows the DeviceCaps, not the 32-bit surface
  // behind the page.
  EXPECT_EQ(GetDeviceCaps(pageDc, NUMCOLORS), 2);
  HDC printerMemory = CreateCompatibleDC(pageDc);
  EXPECT_EQ(GetDeviceCaps(printerMemory, LOGPIXELSY), 300);
  DeleteDC(printerMemory);
  DeleteDC(pageDc);
}

TEST(DisplayConfig, TheDesktopSectionOfWinIni) {
  struct Case {
    const char* ini;
    int width, height, scale;
    bool palette;
  };
  // Missing entries take the defaults, Colors=256 selects the palette device while 16777216 does
  // not, and the unusable -5 and 0 fall back to 1024 and 1.
  const Case cases[] = {
      {"", 1024, 768, 1, false},
      {"[desktop]\nColors=256\n", 1024, 768, 1, true},
      {"[desktop]\nColors=16777216\nWidth=640\nHeight=480\nScale=2\n", 640, 480, 2, false},
      {"[desktop]\nWidth=-5\nScale=0\n", 1024, 768, 1, false},
  };
  for (const Case& c : cases) {
    WriteFileText(TestPath("WIN.INI"), c.ini);
    const DisplayConfig config = DisplayConfig::FromWinIni();
    EXPECT_EQ(config.width, c.width) << c.ini;
    EXPECT_EQ(config.height, c.height) << c.ini;
    EXPECT_EQ(config.scale, c.scale) << c.ini;
    EXPECT_EQ(config.paletteDevice, c.palette) << c.ini;
  }
}

TEST(SysColors, TheWindows30Scheme) {
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
  EXPECT_EQ(GetSysColor(COLOR_CAPTIONTEXT), RGB(255, 255, 255));
  // The palette display shows every colour of the scheme exactly.
  for (int index = COLOR_SCROLLBAR; index <= COLOR_BTNHIGHLIGHT; ++index) {
    const COLORREF color = GetSysColor(index);
    // Maps the colour to a static index and back; a colour missing from the static entries would
    // return as a different one.
    EXPECT_EQ(SystemPalette().Color(StaticIndexForColor(color)), color) << index;
  }
}

// A DC or object deleted (or never made) fails every call with a trace, and is never deleted twice.
TEST(GdiObjects, StaleHandlesFailWithATrace) {
  // Has to exist before the first failing call so that its trace is recorded.
  const TraceCapture traces;
  // Made first, so that the allocator cannot hand the stale addresses out again for it.
  HDC live = CreateCompatibleDC(nullptr);
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(memory, 8, 8);
  // The bitmap is not selected anywhere, so it goes at once instead of waiting for a release.
  ASSERT_TRUE(DeleteObject(bitmap));
  ASSERT_TRUE(DeleteDC(memory));
  EXPECT_FALSE(DeleteDC(memory));
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_EQ(SelectObject(live, bitmap), nullptr);
  EXPECT_EQ(SelectObject(memory, GetStockObject(BLACK_PEN)), nullptr);
  EXPECT_EQ(SetTextColor(memory, RGB(1, 2, 3)), CLR_INVALID);
  EXPECT_EQ(GetPixel(memory, 0, 0), CLR_INVALID);
  // The stale DC is tried as source and then as destination. Both failures are looked up under
  // StretchBlt in the list at the end.
  EXPECT_FALSE(BitBlt(live, 0, 0, 4, 4, memory, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(memory, 0, 0, 4, 4, live, 0, 0, SRCCOPY));
  EXPECT_EQ(CreateCompatibleDC(memory), nullptr);
  // A 1-bit row of 8 pixels takes one byte, padded to 4, so 8 rows need 32 bytes.
  const BYTE bits[32] = {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 8;
  info.bmiHeader.biHeight = 8;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 1;
  EXPECT_EQ(SetDIBits(live, bitmap, 0, 8, bits, &info, DIB_RGB_COLORS), 0);
  EXPECT_TRUE(DeleteDC(live));
  for (const char* call : {"DeleteDC", "DeleteObject", "SelectObject", "SetTextColor", "GetPixel",
                           "StretchBlt", "CreateCompatibleDC", "SetDIBits"})
    EXPECT_FALSE(traces.Texts(call).empty()) << call;
}

}  // namespace
