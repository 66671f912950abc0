// The overview: the whole image reduced, placed in the screen's corner or where it was left,
// with an inverted frame that follows the main window and, dragged, scrolls it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "document/overview_window.h"
#include "document/view_state.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/display.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/support/test_files.h"

namespace {

// Drives the overview window of a 700 x 560 test picture and compares it pixel by pixel with what
// the main window's state calls for. ExpectedFrame derives the frame from the main window's scroll
// positions and client area, and ShowsOverview checks the reduced picture with that frame inverted
// on it. The tests queue their steps on a ProgramDriver, and RunProgram carries them out, so
// windows and positions are looked up inside the steps. The main window is made active again
// before its menu is used to quit.
constexpr int kWidth = 700;
constexpr int kHeight = 560;
// The larger quotient counts: 1.56 + 0.4 = 1.96 rounds to 2, which makes the overview 350 x 280.
// The value holds only for this picture size on this screen.
constexpr int kScale = 2;  // 700 / 480 and 560 / 360 on a 640 x 480 screen: q = 1.56, 2

HWND Overview() { return ProgramDriver::TopLevelWindow("Quillon - Übersicht"); }

// Sends WM_INITMENU first, because the program brings checks and greying up to date on that
// message; without it the flags could be those of an earlier state. Callers pick out the MF_ bits
// they need.
UINT MenuState(UINT command) {
  HMENU menu = GetMenu(Shell().mainWindow);
  SendMessage(Shell().mainWindow, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
  return GetMenuState(menu, command, MF_BYCOMMAND);
}

// The part of the image the main window shows, in overview pixels.
RECT ExpectedFrame() {
  HWND main = Shell().mainWindow;
  RECT client;
  GetClientRect(main, &client);
  // Scroll positions count image pixels, so dividing by kScale gives overview pixels, rounded
  // down: 41 becomes 20.
  const int left = GetScrollPos(main, SB_HORZ) / kScale;
  const int top = GetScrollPos(main, SB_VERT) / kScale;
  // The size is divided apart from the position, so rounding cannot make the frame grow or shrink
  // while the window scrolls.
  return RECT{left, top, left + ImagePixels(client.right) / kScale,
              top + ImagePixels(client.bottom) / kScale};
}

// The rectangle excludes its right and bottom edge, as usual for a RECT. For 0, 0, 10, 10 the
// outline is one pixel wide and runs through columns 0 and 9 and rows 0 and 9; the point 10, 5
// lies outside.
bool OnOutline(const RECT& f, int x, int y) {
  const bool across = x >= f.left && x < f.right;
  const bool down = y >= f.top && y < f.bottom;
  return (across && (y == f.top || y == f.bottom - 1)) || (down && (x == f.left || x == f.right - 1));
}

// Every pixel of the overview's picture along the frame and on a grid: the image reduced by the
// stretch rule, inverted on the frame's outline.
::testing::AssertionResult ShowsOverview(const RECT& frame) {
  HWND overview = Overview();
  if (!overview) return ::testing::AssertionFailure() << "no overview";
  RECT client;
  GetClientRect(overview, &client);
  const int width = kWidth / kScale;
  const int height = kHeight / kScale;
  // The size has to match exactly, since the mapping from overview to image pixels below depends
  // on it.
  if (client.right != width || client.bottom != height)
    return ::testing::AssertionFailure() << "client area " << client.right << " x " << client.bottom;
  // Visits only pixels within the picture, so a frame edge that lies beyond it is not looked for.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool outline = OnOutline(frame, x, y);
      // The outline is checked without gaps, the rest only where both coordinates are multiples of
      // 7, which leaves 50 x 40 grid points and keeps the check short enough to repeat after every
      // step.
      if (!outline && (x % 7 != 0 || y % 7 != 0)) continue;
      // With these sizes overview pixel 3, 5 has to show image pixel 6, 10: the reduction picks
      // one pixel and does not average.
      const COLORREF image = PictureColour(x * kWidth / width, y * kHeight / height);
      // The complement also sets the top byte, which a COLORREF keeps at zero; the mask clears it
      // again. 0x0000FF becomes 0xFFFF00.
      const COLORREF wanted = outline ? (~image & 0xFFFFFF) : image;
      const COLORREF shown = ProgramDriver::ClientPixel(overview, x, y);
      if (shown != wanted)
        return ::testing::AssertionFailure()
               << "overview pixel " << x << ", " << y << (outline ? " (frame)" : "") << " shows " << std::hex
               << shown << " instead of " << wanted;
    }
  return ::testing::AssertionSuccess();
}

// The point is passed by value, so the conversion leaves the caller's copy in client coordinates.
POINT ScreenPointOf(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

TEST(OverviewScale, BringsTheImageIntoThreeQuartersOfTheScreen) {
  struct Case {
    int width, height, screenWidth, screenHeight, scale;
  } cases[] = {
      {1600, 1200, 640, 480, 4},  // 3.33 + 0.4
      {300, 200, 640, 480, 1},    // smaller than 3/4: q = 1.0, round(1.4)
      {528, 100, 640, 480, 2},    // q = 1.1, round(1.5): halves away from zero
      {100, 2000, 1024, 768, 4},  // the height decides: 2000 / 576 = 3.47
      {700, 560, 640, 480, kScale},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OverviewScale(c.width, c.height, c.screenWidth, c.screenHeight), c.scale)
        << c.width << " x " << c.height << " on " << c.screenWidth << " x " << c.screenHeight;
}

// Fixes the screen at 640 x 480 before the program starts. kScale and the expected corner position
// both rest on that size.
class OverviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfigureDisplay(DisplayConfig{640, 480, 1, false});
    WritePictureBitmap(TestPath("GROSS.BMP"), kWidth, kHeight);
  }
};

TEST_F(OverviewTest, ShowsTheWholeImageInTheLowerRightCornerAndFollowsTheMainWindow) {
  ProgramDriver driver;
  OpenThroughDialog(driver, "GROSS.BMP");
  driver.Expect([] { EXPECT_FALSE(MenuState(kShowOverviewCommand) & MF_CHECKED); }).Press(VK_F6).Expect([] {
    HWND overview = Overview();
    // A failed ASSERT leaves only this lambda; the steps queued after it still run.
    ASSERT_NE(overview, nullptr);
    RECT outer;
    GetWindowRect(overview, &outer);
    EXPECT_EQ(outer.right, 640);
    EXPECT_EQ(outer.bottom, 480);
    EXPECT_TRUE(MenuState(kShowOverviewCommand) & MF_CHECKED);
    EXPECT_TRUE(MainView().overviewShown);
    EXPECT_TRUE(ShowsOverview(ExpectedFrame()));
  });
  // Keys in the overview work on the main window, and the frame goes where it goes.
  for (UINT key : {VK_NEXT, VK_DOWN, VK_END, VK_ADD, VK_RIGHT, VK_NEXT, VK_SUBTRACT, VK_SUBTRACT, VK_HOME}) {
    // The key is captured by value because the check runs in RunProgram, long after the loop has
    // ended.
    driver.Press(key).Expect([key] {
      // The keys act on the main window but must not take the activation away from the overview,
      // or the next key would no longer test it.
      EXPECT_EQ(ProgramDriver::ActiveWindow(), Overview()) << key;
      EXPECT_TRUE(ShowsOverview(ExpectedFrame())) << "after key " << key;
    });
  }
  driver
      .Expect([] { EXPECT_EQ(MainView().zoom, -2); })
      // Esc in the overview: the normal view.
      .Press(VK_ESCAPE)
      .Expect([] {
        EXPECT_EQ(MainView().zoom, 1);
        EXPECT_TRUE(ShowsOverview(ExpectedFrame()));
      })
      .Then([] { SetActiveWindow(Shell().mainWindow); })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST_F(OverviewTest, DraggingTheFrameScrollsTheMainWindow) {
  ProgramDriver driver;
  OpenThroughDialog(driver, "GROSS.BMP");
  driver.Press(VK_F6)
      .Then([] {
        // The frame is computed when the step runs, since scroll positions exist only then. Its
        // middle is a point where the mouse takes hold of the frame.
        const RECT f = ExpectedFrame();
        const POINT middle{(f.left + f.right) / 2, (f.top + f.bottom) / 2};
        DragNow(ScreenPointOf(Overview(), middle),
                ScreenPointOf(Overview(), POINT{middle.x + 25, middle.y + 40}));
      })
      .Expect([] {
        // The frame moved as far as it could, and the main window shows from where it lies.
        const RECT f = ExpectedFrame();
        // Without these two checks a frame that fills the picture would pass: its room to move is
        // 0, and so is the expected scroll position.
        EXPECT_GT(f.left, 0);
        EXPECT_GT(f.top, 0);
        // The frame moves 25 pixels or as far as there is room. A frame 300 wide in the 350 of the
        // picture has 50 left, so it moves 25 and the main window scrolls 50; one 330 wide moves
        // 20, which scrolls 40.
        EXPECT_EQ(GetScrollPos(Shell().mainWindow, SB_HORZ),
                  std::min(25, kWidth / kScale - (f.right - f.left)) * kScale);
        EXPECT_EQ(GetScrollPos(Shell().mainWindow, SB_VERT),
                  std::min(40, kHeight / kScale - (f.bottom - f.top)) * kScale);
        EXPECT_TRUE(ShowsOverview(f));
        EXPECT_TRUE(ShowsImage(PictureColour, kWidth, kHeight));
      })
      // Dragged far beyond the corner, the frame stops at the picture's edge.
      .Then([] {
        const RECT f = ExpectedFrame();
        const POINT middle{(f.left + f.right) / 2, (f.top + f.bottom) / 2};
        // The first drag left the frame at most 25 from the left and 40 from the top, so 300
        // overshoots both edges.
        DragNow(ScreenPointOf(Overview(), middle),
                ScreenPointOf(Overview(), POINT{middle.x - 300, middle.y - 300}));
      })
      .Expect([] {
        EXPECT_EQ(GetScrollPos(Shell().mainWindow, SB_HORZ), 0);
        EXPECT_EQ(GetScrollPos(Shell().mainWindow, SB_VERT), 0);
        EXPECT_TRUE(ShowsOverview(ExpectedFrame()));
        EXPECT_TRUE(ShowsImage(PictureColour, kWidth, kHeight));
      })
      .Then([] { SetActiveWindow(Shell().mainWindow); })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST_F(OverviewTest, TheFrameFollowsTheMouseOnTheScreenWhileTheButtonIsDown) {
  ProgramDriver driver;
  OpenThroughDialog(driver, "GROSS.BMP");
  // Start and grip are known only once the overview is open, but the steps that use them are built
  // now. The shared pointers let one step fill them in for the later ones.
  auto start = std::make_shared<RECT>();
  auto grip = std::make_shared<POINT>();
  // Where the mouse is, dx and dy from the grip, in the overview's client area.
  auto moveBy = [grip](int dx, int dy) {
    // Distances count from the grip, not from the last position: 20, 25 after 10, 15 moves the
    // mouse by another 10, 10.
    return [grip, dx, dy] {
      MouseNow(InputEvent::Kind::kMouseMove, ScreenPointOf(Overview(), POINT{grip->x + dx, grip->y + dy}));
    };
  };
  auto showsFrameMovedBy = [start](int dx, int dy) {
    return [start, dx, dy] {
      // The drag goes on: the main window has not moved yet, but the frame has.
      EXPECT_EQ(GetCapture(), Overview());
      EXPECT_EQ(GetScrollPos(Shell().mainWindow, SB_HORZ), 0);
      EXPECT_EQ(GetScrollPos(Shell().mainWindow, SB_VERT), 0);
      // Measured from the frame at the start, so an error that adds up from move to move would
      // show.
      EXPECT_TRUE(ShowsOverview(Offset(*start, dx, dy))) << "moved by " << dx << ", " << dy;
    };
  };
  driver.Press(VK_F6)
      .Then([start, grip] {
        *start = ExpectedFrame();
        *grip = POINT{(start->left + start->right) / 2, (start->top + start->bottom) / 2};
        // The pointer is brought to the grip before the button goes down, so the drag starts
        // exactly there.
        MouseNow(InputEvent::Kind::kMouseMove, ScreenPointOf(Overview(), *grip));
        MouseNow(InputEvent::Kind::kButtonDown, ScreenPointOf(Overview(), *grip));
      })
      .Then(moveBy(10, 15))
      .Expect(showsFrameMovedBy(10, 15))
      .Then(moveBy(20, 25))
      .Expect(showsFrameMovedBy(20, 25))
      .Then([grip] {
        // Released where the last move ended, so letting go adds no movement of its own.
        MouseNow(InputEvent::Kind::kButtonUp, ScreenPointOf(Overview(), POINT{grip->x + 20, grip->y + 25}));
      })
      .Expect([start] {
        EXPECT_EQ(GetCapture(), nullptr);
        // ExpectedFrame reads the main window's scroll bars, so this proves that the release
        // scrolled it: 20 and 25 overview pixels stand for 40 and 50 image pixels.
        EXPECT_EQ(ExpectedFrame().left, start->left + 20);
        EXPECT_EQ(ExpectedFrame().top, start->top + 25);
        EXPECT_TRUE(ShowsOverview(ExpectedFrame()));
        EXPECT_TRUE(ShowsImage(PictureColour, kWidth, kHeight));
      })
      // The activation goes back and forth with the clicks (the driver checks both captions).
      .Then([] {
        ClickNow(ScreenPointOf(Shell().mainWindow, POINT{10, 10}));
      })
      .Expect([] { EXPECT_EQ(ProgramDriver::ActiveWindow(), Shell().mainWindow); })
      .Then([] {
        ClickNow(ScreenPointOf(Overview(), POINT{2, 2}));
      })
      .Expect([] { EXPECT_EQ(ProgramDriver::ActiveWindow(), Overview()); })
      .Then([] { SetActiveWindow(Shell().mainWindow); })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST_F(OverviewTest, ClosedWithItsSystemMenuItComesBackWithItsPicture) {
  ProgramDriver driver;
  OpenThroughDialog(driver, "GROSS.BMP");
  driver.Press(VK_F6)
      .Then([] {
        RECT outer;
        GetWindowRect(Overview(), &outer);
        // Aims at the middle of the system menu box at the left end of the caption, one pixel in
        // for the border.
        ClickNow(POINT{outer.left + 1 + GetSystemMetrics(SM_CXSIZE) / 2,
                       outer.top + 1 + GetSystemMetrics(SM_CYSIZE) / 2});
      })
      .When("the system menu", [] { return ProgramDriver::OpenMenu() != nullptr; })
      .Type("c")  // "S&chließen"
      .Expect([] {
        // The window, the shell's handle, the view's flag and the menu's check mark have to agree
        // that the overview is closed.
        EXPECT_EQ(Overview(), nullptr);
        EXPECT_EQ(Shell().overview, nullptr);
        EXPECT_FALSE(MainView().overviewShown);
        EXPECT_FALSE(MenuState(kShowOverviewCommand) & MF_CHECKED);
        // The main window keeps its picture.
        EXPECT_TRUE(ShowsImage(PictureColour, kWidth, kHeight));
      })
      .Then([] {
        // The display DIB blanked: a picture built anew would be black.
        PDFImage& image = Document().image;
        // The lock gives the address of the memory block and is paired with the unlock below; the
        // pointers hold only in between.
        auto* block = static_cast<BYTE*>(GlobalLock(image.dib));
        const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(block);
        // Clears biSizeImage bytes behind the header, so it relies on that field being filled in.
        std::fill(block + header->biSize, block + header->biSize + header->biSizeImage, BYTE{0});
        GlobalUnlock(image.dib);
      })
      .Press(VK_F6)
      .Expect([] {
        EXPECT_TRUE(MenuState(kShowOverviewCommand) & MF_CHECKED);
        // The original colours, although the DIB is now blank, show that the picture made earlier
        // was used again.
        EXPECT_TRUE(ShowsOverview(ExpectedFrame()));
      })
      // Closing the document takes the overview with it.
      .PressWith(VK_MENU, VK_F3)
      .Expect([] {
        EXPECT_EQ(Overview(), nullptr);
        EXPECT_TRUE(MenuState(kShowOverviewCommand) & MF_GRAYED);
        EXPECT_FALSE(MenuState(kShowOverviewCommand) & MF_CHECKED);
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// Alt+F4 typed in the overview is the main window's; while a modal dialog has it disabled,
// nothing closes, and the session does not end under the dialog either.
TEST_F(OverviewTest, AltF4InItClosesNothingWhileAModalDialogIsOpen) {
  ProgramDriver driver;
  OpenThroughDialog(driver, "GROSS.BMP");
  driver.Press(VK_F6)
      .Then([] { SetActiveWindow(Shell().mainWindow); })
      .ChooseMenu({"&Info", "Über &Quillon"})
      // The caption's right end, which the box does not cover.
      .Then([] {
        RECT outer;
        GetWindowRect(Overview(), &outer);
        // Clicks the caption rather than the picture, where a click could take hold of the frame.
        ClickNow(POINT{outer.right - 30, outer.top + 8});
      })
      .Expect([] { EXPECT_EQ(ProgramDriver::ActiveWindow(), Overview()); })
      .PressWith(VK_MENU, VK_F4)
      .Expect([] {
        EXPECT_TRUE(IsWindow(Shell().mainWindow));
        EXPECT_NE(Overview(), nullptr);
        HWND about = ProgramDriver::TopLevelWindow("Über Quillon");
        ASSERT_NE(about, nullptr);
        // The session's end is refused while the dialog is open, and the task goes on running.
        EXPECT_FALSE(EndSession());
        EXPECT_FALSE(TaskEnded());
        // The dialog needs the activation back, or the Return that follows would go to the
        // overview.
        SetActiveWindow(about);
      })
      .Press(VK_RETURN)
      .When("the main window", [] { return ProgramDriver::ActiveWindow() == Shell().mainWindow; })
      .ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST_F(OverviewTest, OpensWhereItWasLeft) {
  // Only the first two numbers, left and top, matter when the window opens. The other two do not
  // fit this picture, and the line saved at the end carries the real size.
  WriteFileText(TestPath("bin/QUILLON.INI"), "[Quillon for Windows]\r\nOverViewWindow=20,30,200,150\r\n");
  ProgramDriver driver;
  OpenThroughDialog(driver, "GROSS.BMP");
  driver.Press(VK_F6)
      .Expect([] {
        RECT outer;
        GetWindowRect(Overview(), &outer);
        EXPECT_EQ(outer.left, 20);
        EXPECT_EQ(outer.top, 30);
      })
      // Moved by its caption.
      .Then([] {
        RECT outer;
        GetWindowRect(Overview(), &outer);
        // 60 pixels from the left is past the system menu box, so the press takes hold of the
        // caption and opens no menu.
        const POINT caption{outer.left + 60, outer.top + 8};
        // From 20, 30 the drag by 50, 40 leads to 70, 70.
        DragNow(caption, POINT{caption.x + 50, caption.y + 40});
      })
      .Expect([] {
        RECT outer;
        GetWindowRect(Overview(), &outer);
        EXPECT_EQ(outer.left, 70);
        EXPECT_EQ(outer.top, 70);
      })
      .Then([] { SetActiveWindow(Shell().mainWindow); })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  ASSERT_TRUE(driver.Finished()) << driver.Problems();
  // An empty rectangle grows by exactly the borders and the caption, so its width and height
  // afterwards are what the frame adds to the client area.
  RECT outer{70, 70, 70, 70};
  AdjustWindowRectEx(&outer, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, 0);
  std::ostringstream line;
  // The entry holds left, top, right and bottom. Right is 70 + 350 plus the borders, bottom 70 +
  // 280 plus the borders and the caption.
  line << "\r\nOverViewWindow=70,70," << 70 + kWidth / kScale + (outer.right - outer.left) << ","
       << 70 + kHeight / kScale + (outer.bottom - outer.top) << "\r\n";
  EXPECT_NE(ReadFileText(TestPath("bin/QUILLON.INI")).find(line.str()), std::string::npos)
      << ReadFileText(TestPath("bin/QUILLON.INI"));
}

}  // namespace
