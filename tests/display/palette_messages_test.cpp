// The palette messages of a window that shows an image: realising its palette when the window
// becomes active, and remapping or repainting when another window changed the system palette.
#include "display/palette_messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/options.h"
#include "display/pdf_display.h"
#include "platform/gdi/gdi.h"
#include "platform/screen/headless_presenter.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "platform/user/user.h"
#include "tests/display/display_test_support.h"
#include "tests/user/window_test_support.h"

namespace {

constexpr ImageKind kPalette4{"Palette4", kImagePalette, 4};
constexpr int kWidth = 16;
constexpr int kHeight = 10;

// The colours of another program's palette: they fill every free entry of the system palette.
std::vector<COLORREF> OtherColors() {
  std::vector<COLORREF> colors;
  for (int k = 0; k < 236; ++k) colors.push_back(RGB(static_cast<BYTE>(k), static_cast<BYTE>(255 - k), 128));
  return colors;
}

HPALETTE MakePalette(const std::vector<COLORREF>& colors) {
  std::vector<BYTE> block(4 + 4 * colors.size());
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = static_cast<WORD>(colors.size());
  for (std::size_t k = 0; k < colors.size(); ++k)
    logical->palPalEntry[k] =
        PALETTEENTRY{GetRValue(colors[k]), GetGValue(colors[k]), GetBValue(colors[k]), 0};
  return CreatePalette(logical);
}

bool Invalid(HWND window) {
  RECT update;
  return GetUpdateRect(window, &update, FALSE) != FALSE;
}

class PaletteMessages : public ::testing::Test {
 protected:
  void SetUpDesktop(bool paletteDevice) {
    UseDisplay(paletteDevice);
    OpenDesktop(presenter_);
    RegisterRecorder();
    shows_ = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{10, 10, 300, 200});
    other_ = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{400, 10, 700, 200});
    UpdateWindow(shows_);
    UpdateWindow(other_);
    ProgramOptions().DisplayTechnique = 1;
    test_ = std::make_unique<TestImage>(kPalette4, kWidth, kHeight, kHeight,
                                        [](int x, int y) { return Noise(x, y, 4); });
    ASSERT_EQ(CreatePDFBitmap(test_->image()), 1);
    otherPalette_ = MakePalette(OtherColors());
  }
  void TearDown() override {
    test_.reset();
    DeleteObject(otherPalette_);
    CloseDesktop();
  }

  // The image drawn into the window while it is active.
  void ShowImage() {
    SetActiveWindow(shows_);
    HDC dc = GetDC(shows_);
    ASSERT_EQ(PDFToScreen(dc, test_->image(), 0, 0, 0, 0, kWidth, kHeight, 1), 1);
    ReleaseDC(shows_, dc);
  }
  // The other window becomes active and takes the free system entries for its palette.
  void OtherTakesThePalette() {
    SetActiveWindow(other_);
    HDC dc = GetDC(other_);
    HPALETTE previous = SelectPalette(dc, otherPalette_, FALSE);
    RealizePalette(dc);
    SelectPalette(dc, previous, FALSE);
    ReleaseDC(other_, dc);
    UpdateWindow(shows_);
  }
  // Whether every image pixel shows the colour of the system entry the rule gives it.
  ::testing::AssertionResult Shows(const std::function<COLORREF(std::uint32_t value)>& color) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const COLORREF expected = color(test_->Value(x, y));
        const COLORREF shown = ProgramDriver::ClientPixel(shows_, x, y);
        if (shown != expected)
          return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") shows " << std::hex
                                               << shown << ", expected " << expected;
      }
    return ::testing::AssertionSuccess();
  }

  HeadlessPresenter presenter_;
  HWND shows_ = nullptr;
  HWND other_ = nullptr;
  std::unique_ptr<TestImage> test_;
  HPALETTE otherPalette_ = nullptr;
};

TEST_F(PaletteMessages, RealizingReportsChangedEntriesAndRepaints) {
  SetUpDesktop(true);
  ShowImage();
  OtherTakesThePalette();
  SetActiveWindow(shows_);
  UpdateWindow(shows_);
  ASSERT_FALSE(Invalid(shows_));
  EXPECT_TRUE(RealizePDFPalette(shows_, test_->image(), TRUE));
  EXPECT_TRUE(Invalid(shows_));
  UpdateWindow(shows_);
  // Realised again unchanged.
  EXPECT_FALSE(RealizePDFPalette(shows_, test_->image(), TRUE));
  EXPECT_FALSE(Invalid(shows_));
  // Without UpdatePalette the window is left as it is.
  OtherTakesThePalette();
  SetActiveWindow(shows_);
  UpdateWindow(shows_);
  EXPECT_TRUE(RealizePDFPalette(shows_, test_->image(), FALSE));
  EXPECT_FALSE(Invalid(shows_));
}

TEST_F(PaletteMessages, NothingIsRealizedWithoutAPaletteOrOnTrueColor) {
  SetUpDesktop(false);
  ShowImage();
  EXPECT_FALSE(RealizePDFPalette(shows_, test_->image(), TRUE));
  EXPECT_FALSE(Invalid(shows_));
  PDFImage withoutPalette = test_->image();
  withoutPalette.logicalPalette = nullptr;
  EXPECT_FALSE(RealizePDFPalette(shows_, withoutPalette, TRUE));
}

TEST_F(PaletteMessages, AChangeByAnotherWindowRemapsTheShownPixels) {
  SetUpDesktop(true);
  const std::vector<COLORREF>& colors = TestPalette(4);
  ShowImage();
  EXPECT_TRUE(Shows([&](std::uint32_t v) { return colors[v]; }));
  OtherTakesThePalette();
  // The window's pixels still name the entries its palette had, which now hold other colours.
  SystemModel system;
  system.RealizeForeground(OtherColors());
  const auto stale = [&](std::uint32_t v) { return system.Color(10 + static_cast<int>(v)); };
  ASSERT_TRUE(Shows(stale));

  // Its own change, and a change while UpdatePalette is off, are let be.
  PDFPaletteChanged(shows_, shows_, test_->image(), TRUE, TRUE);
  PDFPaletteChanged(shows_, other_, test_->image(), FALSE, TRUE);
  EXPECT_TRUE(Shows(stale));
  EXPECT_FALSE(Invalid(shows_));

  // Realised in the background, each colour maps to the nearest entry in use.
  const auto nearest = [&](std::uint32_t v) { return system.Color(system.NearestInUse(colors[v])); };
  PDFPaletteChanged(shows_, other_, test_->image(), TRUE, TRUE);
  EXPECT_TRUE(Shows(nearest));
  EXPECT_FALSE(Invalid(shows_));
}

TEST_F(PaletteMessages, WithoutUpdateColorsTheWindowIsRepainted) {
  SetUpDesktop(true);
  ShowImage();
  OtherTakesThePalette();
  PDFPaletteChanged(shows_, other_, test_->image(), TRUE, FALSE);
  EXPECT_TRUE(Invalid(shows_));
  SystemModel system;
  system.RealizeForeground(OtherColors());
  EXPECT_TRUE(Shows([&](std::uint32_t v) { return system.Color(10 + static_cast<int>(v)); }));
}

}  // namespace
