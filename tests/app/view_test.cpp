// How the main window shows the document: the zoom steps and the zoom typed on the keypad,
// scrolling by keys and by the scroll bars, "Datei anzeigen", and the palette of the image on
// the 256-colour display.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/view_state.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"
#include "platform/user/scroll_bar_layout.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/support/test_files.h"

namespace {

bool Checked(UINT command) {
  HMENU menu = GetMenu(Shell().mainWindow);
  SendMessage(Shell().mainWindow, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
  return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

int Position(int bar) { return GetScrollPos(Shell().mainWindow, bar); }

int Maximum(int bar) {
  int minimum = 0, maximum = 0;
  GetScrollRange(Shell().mainWindow, bar, &minimum, &maximum);
  return maximum;
}

// Image pixels the client area shows across (SB_HORZ) or down (SB_VERT).
int Visible(int bar) {
  RECT client;
  GetClientRect(Shell().mainWindow, &client);
  return ImagePixels(bar == SB_HORZ ? client.right : client.bottom);
}

// The middle of a part of the main window's frame bar, on the screen.
POINT BarPoint(const RECT& part) {
  RECT outer;
  GetWindowRect(Shell().mainWindow, &outer);
  return POINT{outer.left + (part.left + part.right) / 2, outer.top + (part.top + part.bottom) / 2};
}

TEST(Zoom, StepsByKeypadPlusAndMinusBetweenSixteenAndMinusSixteen) {
  WritePictureBitmap(TestPath("BILD.BMP"), 120, 90);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  const auto expectZoom = [&](int zoom) {
    driver.Expect([zoom] {
      EXPECT_EQ(MainView().zoom, zoom);
      EXPECT_TRUE(ShowsImage(PictureColour, 120, 90));
    });
  };
  driver.Press(VK_SUBTRACT);
  expectZoom(-2);
  driver.Press(VK_ADD);
  expectZoom(1);
  driver.Press(VK_ADD);
  expectZoom(2);
  for (int i = 0; i < 14; ++i) driver.Press(VK_ADD);
  expectZoom(16);
  driver.Press(VK_ADD);
  expectZoom(16);
  driver.Press(VK_ESCAPE);
  expectZoom(1);
  driver.Press(VK_SUBTRACT).Press(VK_SUBTRACT);
  expectZoom(-3);
  for (int i = 0; i < 13; ++i) driver.Press(VK_SUBTRACT);
  expectZoom(-16);
  driver.Press(VK_SUBTRACT);
  expectZoom(-16);
  driver.ChooseMenu({"&Anzeige", "Darstellung &normal"});
  expectZoom(1);
  driver.ChooseMenu({"&Anzeige", "Darstellung ver&größern  "});
  expectZoom(2);
  driver.ChooseMenu({"&Anzeige", "Darstellung ver&kleinern  "});
  expectZoom(1);
  driver.ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(Zoom, ANumberOnTheKeypadThenStarEnlargesAndSlashReduces) {
  struct Case {
    std::vector<UINT> keys;
    int zoom;  // after the keys, from the zoom the last case left
  } cases[] = {
      {{VK_NUMPAD4, VK_MULTIPLY}, 4},
      {{VK_NUMPAD2, VK_NUMPAD0, VK_MULTIPLY}, 4},  // 20 is too large
      {{VK_NUMPAD3, VK_DIVIDE}, -3},
      {{VK_NUMPAD1, VK_DIVIDE}, 1},
      {{VK_NUMPAD1, VK_NUMPAD7, VK_MULTIPLY}, 1},
      {{VK_NUMPAD1, VK_NUMPAD6, VK_MULTIPLY}, 16},
      {{VK_NUMPAD1, VK_MULTIPLY}, 1},
      {{VK_NUMPAD0, VK_MULTIPLY}, 1},
      {{VK_NUMPAD2, VK_DIVIDE}, -2},
      {{VK_NUMPAD1, VK_NUMPAD6, VK_DIVIDE}, -16},
      {{VK_NUMPAD1, VK_NUMPAD7, VK_DIVIDE}, -16},
      // A key between the digits and the star starts the number anew.
      {{VK_NUMPAD5, VK_DOWN, VK_MULTIPLY}, -16},
      {{VK_NUMPAD5, VK_ESCAPE, VK_MULTIPLY}, 1},
      // So does a star without a number.
      {{VK_MULTIPLY}, 1},
      // Many digits are just a large number.
      {{VK_NUMPAD9, VK_NUMPAD9, VK_NUMPAD9, VK_NUMPAD9, VK_NUMPAD9, VK_NUMPAD9, VK_NUMPAD9, VK_NUMPAD9,
        VK_NUMPAD9, VK_NUMPAD9, VK_NUMPAD9, VK_MULTIPLY},
       1},
      {{VK_NUMPAD3, VK_MULTIPLY}, 3},
  };
  WritePictureBitmap(TestPath("BILD.BMP"), 100, 70);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  for (const Case& c : cases) {
    for (UINT key : c.keys) driver.Press(key);
    driver.Expect([&c] {
      EXPECT_EQ(MainView().zoom, c.zoom) << "after " << c.keys.size() << " keys";
      EXPECT_EQ(MainView().numberEntry, 0);
      EXPECT_TRUE(ShowsImage(PictureColour, 100, 70));
    });
  }
  // Anything but a key that comes between, a look into a menu here, also starts anew.
  driver.Press(VK_NUMPAD2)
      .PressWith(VK_MENU, 'A')
      .Press(VK_ESCAPE)
      .Press(VK_ESCAPE)
      .Press(VK_MULTIPLY)
      .Expect([] { EXPECT_EQ(MainView().zoom, 3); })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// The position a scroll code leads to from where the bar is, within its range.
int Scrolled(int bar, WPARAM code) {
  const int v = Visible(bar);
  int delta = 0;
  switch (code) {
    case SB_LINEUP:
      delta = -(v / 16) - 1;
      break;
    case SB_LINEDOWN:
      delta = v / 16 + 1;
      break;
    case SB_PAGEUP:
      delta = -(v / 2) - 1;
      break;
    case SB_PAGEDOWN:
      delta = v / 2 + 1;
      break;
    default:
      break;
  }
  return std::clamp(Position(bar) + delta, 0, Maximum(bar));
}

class ScrollingTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 700;
  static constexpr int kHeight = 900;

  void SetUp() override {
    // Small enough that the image needs scrolling even at half its size.
    ConfigureDisplay(DisplayConfig{400, 300, 1, false});
    WritePictureBitmap(TestPath("GROSS.BMP"), kWidth, kHeight);
  }

  // A step that makes the program scroll, then the check that the bar went where the code leads
  // and the window shows the image from there.
  void ExpectScroll(ProgramDriver& driver, int bar, WPARAM code, const std::function<void()>& act) {
    auto expected = std::make_shared<int>(0);
    driver.Then([=] { *expected = Scrolled(bar, code); });
    act();
    driver.Expect([=] {
      EXPECT_EQ(Position(bar), *expected) << (bar == SB_HORZ ? "across" : "down") << ", code " << code;
      EXPECT_TRUE(ShowsImage(PictureColour, kWidth, kHeight));
    });
  }
};

TEST_F(ScrollingTest, TheWindowFitsTheScreenAndTheKeysScrollByStepsAndPages) {
  struct Key {
    UINT key;
    int bar;
    WPARAM code;
  } keys[] = {
      {VK_DOWN, SB_VERT, SB_LINEDOWN},  {VK_DOWN, SB_VERT, SB_LINEDOWN}, {VK_NEXT, SB_VERT, SB_PAGEDOWN},
      {VK_UP, SB_VERT, SB_LINEUP},      {VK_PRIOR, SB_VERT, SB_PAGEUP},  {VK_PRIOR, SB_VERT, SB_PAGEUP},
      {VK_RIGHT, SB_HORZ, SB_LINEDOWN}, {VK_END, SB_HORZ, SB_PAGEDOWN},  {VK_END, SB_HORZ, SB_PAGEDOWN},
      {VK_LEFT, SB_HORZ, SB_LINEUP},    {VK_HOME, SB_HORZ, SB_PAGEUP},   {VK_NEXT, SB_VERT, SB_PAGEDOWN},
      {VK_NEXT, SB_VERT, SB_PAGEDOWN},
  };
  ProgramDriver driver;
  OpenThroughDialog(driver, "GROSS.BMP");
  driver.Expect([] {
    // The window takes the whole screen and the bars what the client area cannot show.
    RECT outer;
    GetWindowRect(Shell().mainWindow, &outer);
    EXPECT_EQ((std::vector<int>{outer.left, outer.top, outer.right, outer.bottom}),
              (std::vector<int>{0, 0, 400, 300}));
    EXPECT_EQ(Maximum(SB_HORZ), kWidth - Visible(SB_HORZ));
    EXPECT_EQ(Maximum(SB_VERT), kHeight - Visible(SB_VERT));
    EXPECT_TRUE(ShowsImage(PictureColour, kWidth, kHeight));
  });
  for (int zoom : {1, 2, -2}) {
    driver.Then([zoom] { SendMessage(Shell().mainWindow, WM_KEYDOWN, VK_ESCAPE, 0); });
    if (zoom == 2) driver.Press(VK_ADD);
    if (zoom == -2) driver.Press(VK_SUBTRACT);
    driver.Expect([zoom] {
      EXPECT_EQ(MainView().zoom, zoom);
      // The ranges follow the zoom, and the positions stay inside them.
      EXPECT_EQ(Maximum(SB_HORZ), std::max(0, kWidth - Visible(SB_HORZ)));
      EXPECT_GT(Maximum(SB_VERT), 0);
      EXPECT_LE(Position(SB_VERT), Maximum(SB_VERT));
      EXPECT_TRUE(ShowsImage(PictureColour, kWidth, kHeight));
    });
    for (const Key& k : keys) ExpectScroll(driver, k.bar, k.code, [&] { driver.Press(k.key); });
  }
  driver.ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// An image narrower than the smallest window a user can size still leaves a window whose
// caption and menu bar work: the fit stops at the window's minimum size.
TEST(FittingTheWindow, ATinyImageKeepsTheSmallestUsableWindow) {
  WritePictureBitmap(TestPath("KLEIN.BMP"), 12, 5);
  ProgramDriver driver;
  OpenThroughDialog(driver, "KLEIN.BMP");
  driver.Expect([] {
    RECT outer;
    GetWindowRect(Shell().mainWindow, &outer);
    EXPECT_EQ(outer.right - outer.left, GetSystemMetrics(SM_CXMINTRACK));
    EXPECT_GE(outer.bottom - outer.top, GetSystemMetrics(SM_CYMINTRACK));
    EXPECT_TRUE(ShowsImage(PictureColour, 12, 5));
  });
  driver.ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST_F(ScrollingTest, TheScrollBarsScrollByTheirArrowsPagesAndThumb) {
  ProgramDriver driver;
  OpenThroughDialog(driver, "GROSS.BMP");
  for (int bar : {SB_VERT, SB_HORZ}) {
    ExpectScroll(driver, bar, SB_LINEDOWN, [&] {
      driver.Then([bar] { ClickNow(BarPoint(BarLayout(Shell().mainWindow, bar).lineDown)); });
    });
    ExpectScroll(driver, bar, SB_LINEDOWN, [&] {
      driver.Then([bar] { ClickNow(BarPoint(BarLayout(Shell().mainWindow, bar).lineDown)); });
    });
    ExpectScroll(driver, bar, SB_LINEUP, [&] {
      driver.Then([bar] { ClickNow(BarPoint(BarLayout(Shell().mainWindow, bar).lineUp)); });
    });
    // Between the thumb and the lower arrow: a page on.
    ExpectScroll(driver, bar, SB_PAGEDOWN, [&] {
      driver.Then([bar] {
        const ScrollBarLayout layout = BarLayout(Shell().mainWindow, bar);
        RECT page = layout.lineDown;
        if (layout.vertical) {
          page.top = page.bottom = (layout.thumb.bottom + layout.lineDown.top) / 2;
        } else {
          page.left = page.right = (layout.thumb.right + layout.lineDown.left) / 2;
        }
        ClickNow(BarPoint(page));
      });
    });
    // The thumb dragged to the bar's far end: the last position.
    driver
        .Then([bar] {
          const ScrollBarLayout layout = BarLayout(Shell().mainWindow, bar);
          const POINT from = BarPoint(layout.thumb);
          const POINT to = BarPoint(layout.lineDown);
          DragNow(from, to);
        })
        .Expect([bar] {
          EXPECT_EQ(Position(bar), Maximum(bar));
          EXPECT_TRUE(ShowsImage(PictureColour, kWidth, kHeight));
        });
  }
  driver.ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST_F(ScrollingTest, AMaximisedWindowStaysSoAndScrollsWhatItCannotShow) {
  ProgramDriver driver;
  driver.Then([] { ShowWindow(Shell().mainWindow, SW_MAXIMIZE); });
  OpenThroughDialog(driver, "GROSS.BMP");
  driver
      .Expect([] {
        EXPECT_TRUE(IsZoomed(Shell().mainWindow));
        EXPECT_EQ(Maximum(SB_HORZ), kWidth - Visible(SB_HORZ));
        EXPECT_EQ(Maximum(SB_VERT), kHeight - Visible(SB_VERT));
        EXPECT_TRUE(ShowsImage(PictureColour, kWidth, kHeight));
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(FullView, DateiAnzeigenShowsOrBlanksTheImage) {
  WritePictureBitmap(TestPath("BILD.BMP"), 120, 90);
  ProgramDriver driver;
  driver.Press(VK_F5).Expect([] {
    EXPECT_FALSE(Checked(kShowFileCommand));
    EXPECT_EQ(ProgramDriver::ClientPixel(Shell().mainWindow, 3, 3), RGB(255, 255, 255));
  });
  OpenThroughDialog(driver, "BILD.BMP");
  driver
      .Expect([] {
        // Not shown, but there: black.
        EXPECT_EQ(ProgramDriver::ClientPixel(Shell().mainWindow, 3, 3), RGB(0, 0, 0));
        EXPECT_EQ(ProgramDriver::ClientPixel(Shell().mainWindow, 110, 80), RGB(0, 0, 0));
      })
      .ChooseMenu({"&Anzeige", "&Datei anzeigen"})
      .Expect([] {
        EXPECT_TRUE(Checked(kShowFileCommand));
        EXPECT_NE(Document().image.dib, nullptr);
        EXPECT_TRUE(ShowsImage(PictureColour, 120, 90));
      })
      .Press(VK_F5)
      .Expect([] { EXPECT_EQ(ProgramDriver::ClientPixel(Shell().mainWindow, 60, 40), RGB(0, 0, 0)); })
      .Press(VK_F5)
      .Expect([] { EXPECT_TRUE(ShowsImage(PictureColour, 120, 90)); })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  EXPECT_NE(ReadFileText(TestPath("bin/QUILLON.INI")).find("\r\nShowFullView=1\r\n"), std::string::npos);
}

// On the 256-colour display an image of more colours asks first whether it is to be shown.
TEST(FullView, AnImageOfMoreColoursThanTheScreenIsShownOnlyWhenTheUserWantsIt) {
  ConfigureDisplay(DisplayConfig{1024, 768, 1, true});
  WritePictureBitmap(TestPath("BILD.BMP"), 120, 90);
  const char* question =
      "Das Bild enthält mehr Farben, als der Bildschirm darstellen kann.\nSoll eine Anpassung durchgeführt "
      "werden ?";
  ProgramDriver driver;
  StartOpeningThroughDialog(driver, "BILD.BMP");
  driver.When("the question", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([&] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), question);
        // It belongs to the open operation's watch box.
        EXPECT_EQ(ProgramDriver::Text(GetWindow(ProgramDriver::ActiveWindow(), GW_OWNER)), "Datei Operation");
      })
      .Answer(IDNO);
  WaitForFileOperation(driver);
  driver
      .Expect([] {
        EXPECT_EQ(ProgramShellSettings().ShowFullView, 0);
        EXPECT_FALSE(Checked(kShowFileCommand));
        EXPECT_EQ(Document().image.dib, nullptr);
        EXPECT_EQ(ProgramDriver::ClientPixel(Shell().mainWindow, 60, 40), RGB(0, 0, 0));
      })
      // Switched on, the image has no display bitmap yet: the question again.
      .Press(VK_F5)
      .Answer(IDYES)
      .When("the display built",
            [] { return ProgramDriver::TopLevelWindow("Bildschirm Operation") == nullptr; })
      .Expect([] {
        EXPECT_EQ(ProgramShellSettings().ShowFullView, 1);
        EXPECT_NE(Document().image.dib, nullptr);
        EXPECT_NE(ProgramDriver::ClientPixel(Shell().mainWindow, 60, 40), RGB(0, 0, 0));
      })
      // Now it has one: off and on without a question.
      .Press(VK_F5)
      .Press(VK_F5)
      .Expect([] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "");
        EXPECT_EQ(ProgramShellSettings().ShowFullView, 1);
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// The colours the main window shows at some of its pixels.
std::vector<COLORREF> Shown() {
  std::vector<COLORREF> colours;
  for (int y = 0; y < 40; y += 3)
    for (int x = 0; x < 48; x += 5) colours.push_back(ProgramDriver::ClientPixel(Shell().mainWindow, x, y));
  return colours;
}

// Whether each of those pixels shows the colour nearest to its image colour that the system
// palette has now.
bool ShowsNearestColours() {
  const SystemPalette& system = DisplaySystemPalette();
  for (int y = 0; y < 40; y += 3)
    for (int x = 0; x < 48; x += 5) {
      const COLORREF nearest = system.Color(system.NearestInUse(PaletteColour(PaletteIndex(x, y))));
      if (ProgramDriver::ClientPixel(Shell().mainWindow, x, y) != nearest) return false;
    }
  return true;
}

TEST(PaletteMessages, TheWindowFollowsPaletteChangesAsTheSettingsSay) {
  struct Case {
    int updatePalette;
    int updateColors;
  } cases[] = {{1, 1}, {1, 0}, {0, 1}};
  for (const Case& c : cases) {
    ConfigureDisplay(DisplayConfig{1024, 768, 1, true});
    WritePalettePdf(TestPath("PAL.PDF"), 48, 40);
    WriteFileText(TestPath("bin/QUILLON.INI"),
                  "[Quillon for Windows]\r\nUpdatePalette=" + std::to_string(c.updatePalette) +
                      "\r\nUpdateColors=" + std::to_string(c.updateColors) + "\r\n");
    auto first = std::make_shared<std::vector<COLORREF>>();
    auto other = std::make_shared<HWND>(nullptr);
    ProgramDriver driver;
    OpenThroughDialog(driver, "PAL.PDF");
    driver
        .Then([first] {
          // In front, the image's palette has the free entries of the system palette.
          *first = Shown();
          EXPECT_TRUE(ShowsNearestColours());
        })
        .Then([other] {
          // Another window takes the system palette for colours of its own.
          *other = CreateWindow(kStaticClass, "", WS_POPUP | WS_VISIBLE | WS_BORDER, 600, 500, 100, 100,
                                nullptr, nullptr, nullptr, nullptr);
          SetActiveWindow(*other);
          std::vector<BYTE> block(4 + 236 * sizeof(PALETTEENTRY));
          auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
          logical->palVersion = kPaletteVersion;
          logical->palNumEntries = 236;
          for (int k = 0; k < 236; ++k)
            logical->palPalEntry[k] = PALETTEENTRY{static_cast<BYTE>(k), static_cast<BYTE>(k), 255, 0};
          HPALETTE palette = CreatePalette(logical);
          HDC dc = GetDC(*other);
          SelectPalette(dc, palette, FALSE);
          RealizePalette(dc);
          ReleaseDC(*other, dc);
        })
        .Expect([&c] {
          // Following the change, the window shows what the palette has now nearest to its image.
          EXPECT_EQ(ShowsNearestColours(), c.updatePalette == 1) << c.updatePalette << c.updateColors;
        })
        .Then([other] {
          DestroyWindow(*other);
          SetActiveWindow(Shell().mainWindow);
        })
        .Expect([first, &c] {
          // In front again, it has its own colours back.
          EXPECT_EQ(Shown(), *first) << c.updatePalette << c.updateColors;
        })
        .ChooseMenu({"&Datei", "&Beenden"});
    RunProgram();
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  }
}

}  // namespace
