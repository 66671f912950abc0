// Printer DCs of the platform's drivers: the capabilities follow the page setup, and a page goes
// out as PWG raster (read back by libcups) with what was drawn where it was drawn, the rest white.
#include <cups/raster.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/printer/device_mode.h"
#include "tests/printer/pwg_pages.h"
#include "tests/printer/test_destination.h"

namespace {

// Colours in this file are 0x00RRGGBB, the form PwgPage::Pixel returns, so drawn and printed
// values can be compared directly.
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A device mode for the test printer.
DEVMODE Mode(const char* media, int dpi, SHORT color) {
  // Starts from an all-zero structure, so a field not set here is zero. The names are copied
  // without a length check and must fit their arrays.
  DEVMODE mode{};
  std::strcpy(mode.dmDeviceName, "Test Printer");
  mode.dmSize = sizeof(DEVMODE);
  std::strcpy(mode.dmMediaName, media);
  mode.dmXResolution = static_cast<SHORT>(dpi);
  mode.dmYResolution = static_cast<SHORT>(dpi);
  mode.dmColor = color;
  return mode;
}

// A 24-bit DIB whose pixel (x, y) from the top is colour(x, y).
struct Dib {
  std::vector<std::uint8_t> bits;
  BITMAPINFO info{};
};

// Builds a bottom-up DIB: the positive height in the header means the first row in memory is the
// lowest one of the picture.
template <class Colour>
Dib MakeDib(int width, int height, Colour colour) {
  Dib dib;
  dib.info.bmiHeader =
      BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  // DIB rows are padded to a multiple of four bytes. Ten pixels take 30 bytes and get a stride of
  // 32; 80 pixels take 240 and need no padding.
  const int stride = (width * 3 + 3) / 4 * 4;
  dib.bits.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    // Turns the row order round, so that callers can count y from the top. With 40 rows of 240
    // bytes, y = 0 is written at byte 39 x 240 = 9360.
    std::uint8_t* row =
        dib.bits.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colour(x, y);
      // A 24-bit DIB stores blue, green, red, so the low byte of the colour goes first.
      row[3 * x] = static_cast<std::uint8_t>(c);
      row[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(c >> 16);
    }
  }
  return dib;
}

// Draws the whole DIB with its top left corner at (x, y). The return value is the number of rows
// set. A failed ASSERT leaves only this helper, and the calling test runs on.
void Draw(HDC dc, int x, int y, const Dib& dib) {
  const auto& h = dib.info.bmiHeader;
  ASSERT_EQ(SetDIBitsToDevice(dc, x, y, h.biWidth, h.biHeight, 0, 0, 0, static_cast<UINT>(h.biHeight),
                              dib.bits.data(), &dib.info, DIB_RGB_COLORS),
            h.biHeight);
}

// Gives neighbouring pixels different colours, so that a shifted, mirrored or channel-swapped page
// shows up. Pixel (1, 0) has red 37, green 0 and blue 11, which is 0x25000B.
std::uint32_t Pattern(int x, int y) {
  return (static_cast<std::uint32_t>(x * 37 % 256) << 16) | (static_cast<std::uint32_t>(y * 53 % 256) << 8) |
         static_cast<std::uint32_t>((x + y) * 11 % 256);
}

// The gray level expected for a colour, with weights that add up to 1000 and 500 added for
// rounding. 0x25000B gives (299 x 37 + 114 x 11 + 500) / 1000 = 12, so 0x0C0C0C.
std::uint32_t Gray(std::uint32_t c) {
  const std::uint32_t level =
      (299 * (c >> 16 & 0xFF) + 587 * (c >> 8 & 0xFF) + 114 * (c & 0xFF) + 500) / 1000;
  return level * 0x010101u;
}

// Passes the title's length without its terminating zero. A result above zero means the job has
// started.
int StartJob(HDC dc, const char* title = "test") {
  return Escape(dc, STARTDOC, static_cast<int>(std::strlen(title)), title, nullptr);
}

class PrinterDcTest : public ::testing::Test {
 protected:
  // The printer is one object for the whole process, so each test begins by resetting its facts,
  // switches and counters.
  void SetUp() override { printer_ = &UseTestPrinter(); }
  TestPrinter* printer_ = nullptr;
};

TEST_F(PrinterDcTest, CapabilitiesFollowTheDeviceModeWhereThePrinterTakesIt) {
  struct Case {
    const char* what;
    bool withMode;
    DEVMODE mode;
    int horzRes, vertRes, dpi, bits;
    const char* media;
  };
  // Taking colour off the list before any DC is created is what makes the last case fall back to
  // gray.
  printer_->facts.modes = {ColorMode::kBlack, ColorMode::kGray};
  printer_->facts.defaultMode = ColorMode::kGray;
  const Case cases[] = {
      // Letter, quarter-inch sides: 8 x 11 inches printable.
      {"the printer's defaults", false, {}, 2400, 3300, 300, 8, "na_letter_8.5x11in"},
      // A4 at 600 dpi: 4 mm sides, 5 mm top and bottom, the edges rounded inwards.
      {"A4 in black at 600 dpi", true, Mode("iso_a4_210x297mm", 600, DMCOLOR_MONOCHROME), 4771, 6778, 600, 1,
       "iso_a4_210x297mm"},
      {"A5 at 150 dpi", true, Mode("iso_a5_148x210mm", 150, DMCOLOR_GRAY), 838, 1204, 150, 8,
       "iso_a5_148x210mm"},
      // What the printer does not take falls back: colour to gray, the media and resolution to
      // the defaults.
      {"values the printer lacks", true, Mode("iso_a3_297x420mm", 1200, DMCOLOR_COLOR), 2400, 3300, 300, 8,
       "na_letter_8.5x11in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HDC dc = CreateDC("TESTPWG", "Test Printer", "port1", c.withMode ? &c.mode : nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), c.horzRes);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), c.vertRes);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), c.dpi);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), c.dpi);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), c.bits);
    EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
    EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT);
    EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_DIBTODEV);
    // The media is noted only when the destination creates a job, so a job has to start before
    // lastMedia can be checked. It is aborted straight away, as nothing is printed here.
    ASSERT_GT(StartJob(dc), 0);
    EXPECT_EQ(printer_->lastMedia.name, c.media);
    EXPECT_EQ(Escape(dc, ABORTDOC, 0, nullptr, nullptr), 1);
    DeleteDC(dc);
  }
  EXPECT_EQ(printer_->lastPort, "port1");
  // No driver is registered under this name, so there is no DC.
  EXPECT_EQ(CreateDC("NODRIVER", "Test Printer", "port1", nullptr), nullptr);
}

TEST_F(PrinterDcTest, APageGoesOutAtTheBoundsInEachColourMode) {
  // 150 dpi letter: a sheet of 1275 x 1650 pixels whose printable area starts 38 pixels in.
  const RECT bounds{100, 60, 180, 100};
  const Dib dib = MakeDib(80, 40, Pattern);
  struct Case {
    SHORT color;
    unsigned colorSpace;
    unsigned bitsPerPixel;
  };
  for (const Case& c : {Case{DMCOLOR_COLOR, CUPS_CSPACE_SRGB, 24}, Case{DMCOLOR_GRAY, CUPS_CSPACE_SW, 8}}) {
    SCOPED_TRACE(c.bitsPerPixel);
    const DEVMODE mode = Mode("na_letter_8.5x11in", 150, c.color);
    HDC dc = CreateDC("TESTPWG", "Test Printer", "port1", &mode);
    ASSERT_NE(dc, nullptr);
    ASSERT_EQ(Escape(dc, SET_BOUNDS, sizeof(RECT), &bounds, nullptr), 1);
    // The page keeps only the bounds.
    ASSERT_NE(dc->surface, nullptr);
    EXPECT_EQ(dc->surface->width(), 80);
    EXPECT_EQ(dc->surface->height(), 40);
    ASSERT_GT(StartJob(dc, "Seite"), 0);
    // Drawing still uses coordinates of the printable area although the surface holds only the 80
    // x 40 pixels of the bounds.
    Draw(dc, bounds.left, bounds.top, dib);
    ASSERT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 1);
    ASSERT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), 1);
    DeleteDC(dc);
    EXPECT_EQ(printer_->lastTitle, "Seite");
    EXPECT_EQ(printer_->jobsFinished, 1);
    // The fixture resets the printer once per test, not per case, so the second case needs its
    // count set back to expect 1 again.
    printer_->jobsFinished = 0;

    // Read only after ENDDOC, when the job has closed its file. Each job overwrites the file, so
    // the second case also finds a single page.
    const std::vector<PwgPage> pages = ReadPwgPages(printer_->file);
    ASSERT_EQ(pages.size(), 1u);
    const PwgPage& page = pages[0];
    EXPECT_EQ(page.width, 1275u);
    EXPECT_EQ(page.height, 1650u);
    EXPECT_EQ(page.xDpi, 150u);
    EXPECT_EQ(page.yDpi, 150u);
    EXPECT_EQ(page.colorSpace, c.colorSpace);
    EXPECT_EQ(page.bitsPerPixel, c.bitsPerPixel);
    EXPECT_EQ(page.mediaName, "na_letter_8.5x11in");
    // Covers the whole sheet including the margins, so a stray mark outside the bounds counts as a
    // difference too.
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(page.width) * page.height, kWhite);
    // Raster pages are measured from the corner of the sheet, the DC from its printable area. The
    // drawing therefore starts at x = 38 + 100 = 138, and at y = 60, as this letter format has no
    // top margin.
    const int x0 = 38 + bounds.left;  // ceil(635 x 150 / 2540) = 38
    const int y0 = bounds.top;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 80; ++x) {
        const std::uint32_t colour = c.color == DMCOLOR_COLOR ? Pattern(x, y) : Gray(Pattern(x, y));
        expected[static_cast<std::size_t>(y0 + y) * page.width + static_cast<std::size_t>(x0 + x)] = colour;
      }
    EXPECT_EQ(PageDifferences(page, expected), "");
  }
}

TEST_F(PrinterDcTest, BlackOnlyPagesDitherGrays) {
  const DEVMODE mode = Mode("iso_a5_148x210mm", 150, DMCOLOR_MONOCHROME);
  HDC dc = CreateDC("TESTPWG", "Test Printer", "port1", &mode);
  ASSERT_NE(dc, nullptr);
  // Without bounds the page is the whole printable area.
  ASSERT_GT(StartJob(dc), 0);
  EXPECT_EQ(dc->surface->width(), GetDeviceCaps(dc, HORZRES));
  // Three squares of 16 x 16: black, middle gray, white.
  const Dib dib = MakeDib(48, 16, [](int x, int) -> std::uint32_t {
    return x < 16 ? 0 : x < 32 ? 0x808080 : kWhite;
  });
  Draw(dc, 0, 0, dib);
  ASSERT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 1);
  ASSERT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), 1);
  DeleteDC(dc);
  const std::vector<PwgPage> pages = ReadPwgPages(printer_->file);
  ASSERT_EQ(pages.size(), 1u);
  const PwgPage& page = pages[0];
  EXPECT_EQ(page.colorSpace, static_cast<unsigned>(CUPS_CSPACE_K));
  EXPECT_EQ(page.bitsPerPixel, 1u);
  const int x0 = 18;  // ceil(300 x 150 / 2540)
  const int y0 = 18;
  int black[3] = {0, 0, 0};
  // x / 16 picks the square: columns 0 to 15 count for black, 16 to 31 for gray, 32 to 47 for
  // white.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 48; ++x) black[x / 16] += page.Pixel(x0 + x, y0 + y) == 0 ? 1 : 0;
  EXPECT_EQ(black[0], 256);
  EXPECT_EQ(black[1], 128) << "an ordered dither prints half of a middle gray";
  EXPECT_EQ(black[2], 0);
  // The pixel just left of the printable area stays white although the square beside it is black.
  EXPECT_EQ(page.Pixel(x0 - 1, y0), kWhite);
}

// Draws red at x = 0 on the first page and blue at x = 20 on the second. With the 18-pixel margin
// they land at 18 and 38, and each page must be white where the other one was drawn on.
TEST_F(PrinterDcTest, EachPageOfAJobStartsWhite) {
  const DEVMODE mode = Mode("iso_a5_148x210mm", 150, DMCOLOR_COLOR);
  HDC dc = CreateDC("TESTPWG", "Test Printer", "port1", &mode);
  ASSERT_GT(StartJob(dc), 0);
  Draw(dc, 0, 0, MakeDib(10, 10, [](int, int) -> std::uint32_t { return 0xFF0000; }));
  ASSERT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 1);
  Draw(dc, 20, 0, MakeDib(10, 10, [](int, int) -> std::uint32_t { return 0x0000FF; }));
  ASSERT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 1);
  ASSERT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), 1);
  DeleteDC(dc);
  const std::vector<PwgPage> pages = ReadPwgPages(printer_->file);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].Pixel(18, 18), 0xFF0000u);
  EXPECT_EQ(pages[0].Pixel(38, 18), kWhite);
  EXPECT_EQ(pages[1].Pixel(18, 18), kWhite);
  EXPECT_EQ(pages[1].Pixel(38, 18), 0x0000FFu);
}

// The abort procedure of the cancel test: the third call gives the job up.
int g_abortCalls = 0;
// Returns TRUE for calls one and two and FALSE from the third on. The count is a global because a
// plain function pointer carries no state.
BOOL CancelAtThirdCall(HDC, int) { return ++g_abortCalls < 3; }

TEST_F(PrinterDcTest, JobsThatCannotGoOnAreGivenUp) {
  struct Case {
    const char* what;
    bool cancel;
    long failAfter;
    int newFrame;
  };
  for (const Case& c : {Case{"the abort procedure says no", true, -1, SP_APPABORT},
                        Case{"the printer stops taking bytes", false, 20000, SP_ERROR}}) {
    SCOPED_TRACE(c.what);
    // Resets the same object printer_ points to, so the counts checked below start at zero for
    // each case.
    UseTestPrinter().failAfter = c.failAfter;
    g_abortCalls = 0;
    HDC dc = CreateDC("TESTPWG", "Test Printer", "port1", nullptr);
    ABORTPROC proc = CancelAtThirdCall;
    if (c.cancel) {
      // The escape takes the address of a variable that holds the procedure, not the procedure
      // itself.
      ASSERT_EQ(Escape(dc, SETABORTPROC, 0, &proc, nullptr), 1);
    }
    ASSERT_GT(StartJob(dc), 0);
    // Rows that do not compress to nothing.
    Draw(dc, 0, 0, MakeDib(600, 200, Pattern));
    EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), c.newFrame);
    if (c.cancel) {
      // Exactly three calls: once the procedure has said no, it is not asked again.
      EXPECT_EQ(g_abortCalls, 3);
    }
    // NEWFRAME itself must have cancelled the job, since neither ENDDOC nor DeleteDC has run yet.
    EXPECT_EQ(printer_->jobsCancelled, 1);
    EXPECT_EQ(printer_->jobsFinished, 0);
    EXPECT_LT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0) << "the job is over";
    DeleteDC(dc);
  }
}

// Takes one DC through refused, empty and abandoned jobs. The cancel counts add up over the test,
// so the order of the steps matters.
TEST_F(PrinterDcTest, TheEndsOfAJob) {
  printer_->refuseJobs = true;
  HDC dc = CreateDC("TESTPWG", "Test Printer", "port1", nullptr);
  EXPECT_EQ(StartJob(dc), SP_ERROR) << "a printer that refuses the job";
  EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), SP_ERROR) << "no page without a job";
  EXPECT_EQ(Escape(dc, 9999, 0, nullptr, nullptr), 0) << "an escape the driver does not know";
  printer_->refuseJobs = false;
  // A refused start leaves the DC usable, so the same one can start a job now.
  ASSERT_GT(StartJob(dc), 0);
  EXPECT_EQ(StartJob(dc), SP_ERROR) << "one job at a time";
  // Ending an empty job succeeds for the caller, yet the destination sees a cancel and no finished
  // job.
  EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), 1);
  EXPECT_EQ(printer_->jobsCancelled, 1) << "a job without pages prints nothing";
  ASSERT_GT(StartJob(dc), 0);
  DeleteDC(dc);
  EXPECT_EQ(printer_->jobsCancelled, 2) << "deleting the DC gives its job up";
  EXPECT_EQ(printer_->jobsFinished, 0);
  EXPECT_EQ(Escape(nullptr, STARTDOC, 0, nullptr, nullptr), 0);
}

}  // namespace
