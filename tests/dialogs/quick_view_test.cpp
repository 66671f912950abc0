// The quick view: the mark's grip zone, cursors and edges as geometry; then on the real program
// after a Quick-Scan of the emulated scanner: opening without the activation, the picture of the
// quick-scan image with its inverted mark, moving and resizing the mark with the mouse into the
// full-scan area, the area kept however often the window is activated, the menu item and the
// scan dialog's "Übersicht" in step, its place kept, and F7 with the scan dialog closed.
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/scan/quick_mark.h"
#include "document/cursors.h"
#include "document/side_window.h"
#include "document/view_state.h"
#include "image/pdf_image.h"
#include "platform/gdi/gdi.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/scan_ids.h"
#include "scan/quick_scan.h"
#include "scan/scan_settings.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/dialogs/scan_dialog_support.h"
#include "tests/scanner/scan_pixels.h"
#include "tests/support/test_files.h"

namespace {

// left, top, right, bottom
std::vector<int> Edges(const RECT& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
          static_cast<int>(r.bottom)};
}

TEST(QuickMark, TheGripZoneAndItsSidesDecideWhatTheMouseMoves) {
  const RECT mark{10, 20, 50, 40};  // 40 x 20 pixels
  const RECT grip = GripOf(mark);
  EXPECT_EQ(Edges(grip), (std::vector<int>{20, 25, 40, 35}));  // 20 x 10 in the middle
  LoadProgramCursors(nullptr);
  const ProgramCursors& c = Cursors();
  struct Zone {
    POINT at;
    bool left, right, top, bottom;
    HCURSOR cursor;
  } zones[] = {
      {{30, 30}, false, false, false, false, c.size},   {{20, 25}, false, false, false, false, c.size},
      {{19, 30}, true, false, false, false, c.sizeWE},  {{40, 34}, false, true, false, false, c.sizeWE},
      {{30, 24}, false, false, true, false, c.sizeNS},  {{39, 35}, false, false, false, true, c.sizeNS},
      {{0, 0}, true, false, true, false, c.sizeNWSE},   {{45, 39}, false, true, false, true, c.sizeNWSE},
      {{45, 21}, false, true, true, false, c.sizeNESW}, {{12, 90}, true, false, false, true, c.sizeNESW},
  };
  for (const Zone& z : zones) {
    const MarkEdges edges = EdgesAt(grip, z.at);
    EXPECT_EQ(edges.left, z.left) << z.at.x << "," << z.at.y;
    EXPECT_EQ(edges.right, z.right) << z.at.x << "," << z.at.y;
    EXPECT_EQ(edges.top, z.top) << z.at.x << "," << z.at.y;
    EXPECT_EQ(edges.bottom, z.bottom) << z.at.x << "," << z.at.y;
    EXPECT_EQ(CursorOf(edges), z.cursor) << z.at.x << "," << z.at.y;
  }
}

TEST(QuickMark, AnEdgeDraggedPastTheOppositeOneExchangesWithIt) {
  RECT mark{10, 20, 50, 40};
  MarkEdges edges;
  edges.left = true;
  MoveEdges(mark, edges, POINT{70, 0});
  EXPECT_EQ(Edges(mark), (std::vector<int>{50, 20, 70, 40}));
  EXPECT_TRUE(edges.right);
  EXPECT_FALSE(edges.left);
  // The edge that now follows the mouse is the right one; the left one stays where it was.
  MoveEdges(mark, edges, POINT{60, 0});
  EXPECT_EQ(Edges(mark), (std::vector<int>{50, 20, 60, 40}));
  MoveEdges(mark, edges, POINT{5, 0});
  EXPECT_EQ(Edges(mark), (std::vector<int>{5, 20, 50, 40}));
  edges = MarkEdges{};
  edges.bottom = true;
  MoveEdges(mark, edges, POINT{0, 2});
  EXPECT_EQ(Edges(mark), (std::vector<int>{5, 2, 50, 20}));
  EXPECT_TRUE(edges.top);
  // The whole mark stays inside the client area.
  EXPECT_EQ(Edges(ShiftedWithin(mark, 100, -10, RECT{0, 0, 80, 60})), (std::vector<int>{35, 0, 80, 18}));
}

// The quick view's client area, in screen coordinates.
POINT ViewPoint(int x, int y) {
  POINT point{x, y};
  ClientToScreen(Shell().quickView, &point);
  return point;
}

// After identification the B3 scanner's quick-scan area is the whole bed, 8.42 x 11.6 inch; on
// the 1024 x 768 desktop the Quick-Scan takes it at 50 dpi (424 x 580 pixels) and the full-scan
// area becomes the bed at the dialog's 100 dpi, 8.4 x 11.6 inch: the mark (0, 0)-(420, 580).
void QuickScanThroughTheDialog(ProgramDriver& driver) {
  OpenScanDialog(driver).Click(kScanQuickScanButton);
  driver.When("the quick view", [] {
    return IsWindow(Shell().quickView) && ProgramDriver::TopLevelWindow("Scanner Operation") == nullptr;
  });
}

class QuickViewTest : public ScanDialogTest {};

TEST_F(QuickViewTest, OpensWithoutTheActivationAndShowsTheImageWithItsInvertedMark) {
  WriteSettings();
  AttachScanner();
  QuickScanThroughTheDialog(driver_);
  driver_.Expect([] {
    HWND view = Shell().quickView;
    EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Scannen");
    EXPECT_TRUE(IsWindowVisible(view));
    PDFImage& image = QuickScanImage().image;
    ASSERT_EQ(image.width, 424);
    ASSERT_EQ(image.height, 580);
    RECT client, frame;
    GetClientRect(view, &client);
    GetWindowRect(view, &frame);
    EXPECT_EQ(client.right, 424);
    EXPECT_EQ(client.bottom, 580);
    // At the screen's right edge, at the top.
    EXPECT_EQ(frame.right, 1024);
    EXPECT_EQ(frame.top, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(ProgramDriver::ActiveWindow(), kScanOverviewButton)));
    EXPECT_EQ(GetMenuState(GetMenu(Shell().mainWindow), kShowQuickViewCommand, MF_BYCOMMAND) & MF_CHECKED,
              MF_CHECKED);
    // Each pixel the image's, inverted on the mark's outline (0, 0)-(420, 580).
    const ImagePlanes planes(image);
    const Frame& desktop = ComposeDesktop();
    for (int y = 0; y < 580; ++y)
      for (int x = 0; x < 424; ++x) {
        const bool outline = (x == 0 || y == 0 || y == 579 || x == 419) && x < 420;
        const bool white = (planes.Value(x, y, 0, 1) != 0) != outline;
        ASSERT_EQ(ClientPixelOf(desktop, view, x, y), white ? RGB(255, 255, 255) : RGB(0, 0, 0))
            << x << ", " << y;
      }
  });
  // Part of the window painted again (the image drawn from column 8, in whole bytes of its
  // rows): the image's own columns come back where they belong, the rest stays as it was.
  driver_.Expect([] {
    HWND view = Shell().quickView;
    HDC dc = GetDC(view);
    PatBlt(dc, 0, 100, 424, 1, DSTINVERT);
    ReleaseDC(view, dc);
    RECT part{13, 100, 30, 101};
    InvalidateRect(view, &part, FALSE);
    UpdateWindow(view);
    const ImagePlanes planes(QuickScanImage().image);
    const Frame& desktop = ComposeDesktop();
    for (int x = 0; x < 40; ++x) {
      const bool shown = (planes.Value(x, 100, 0, 1) != 0) != (x == 0);  // the mark's left edge
      const bool white = x >= 13 && x < 30 ? shown : !shown;
      EXPECT_EQ(ClientPixelOf(desktop, view, x, 100), white ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x;
    }
  });
  driver_.Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(QuickViewTest, TheMouseMovesAndResizesTheMarkAndTheFullScanAreaFollows) {
  WriteSettings("SystemUnit=1\r\n");
  AttachScanner();
  QuickScanThroughTheDialog(driver_);
  const auto area = [](float x, float y, float width, float height) {
    return [=] {
      const ScanSettings& s = ProgramScanSettings();
      EXPECT_FLOAT_EQ(s.fullOffsetX, x);
      EXPECT_FLOAT_EQ(s.fullOffsetY, y);
      EXPECT_FLOAT_EQ(s.fullWidth, width);
      EXPECT_FLOAT_EQ(s.fullHeight, height);
    };
  };
  // A corner: its two edges follow the mouse (50 image pixels are an inch).
  driver_.Then([] { DragNow(ViewPoint(10, 10), ViewPoint(50, 100)); }).Expect(area(1, 2, 7.4f, 9.6f));
  driver_.Expect([] {
    // The scan dialog shows the area at once.
    HWND dialog = ProgramDriver::TopLevelWindow("Scannen");
    EXPECT_EQ(ProgramDriver::Text(GetDlgItem(dialog, kScanFullOffsetXField)), "1.000");
    EXPECT_EQ(ProgramDriver::Text(GetDlgItem(dialog, kScanFullHeightField)), "9.600");
  });
  driver_.Then([] { DragNow(ViewPoint(400, 560), ViewPoint(100, 125)); }).Expect(area(1, 2, 1, 0.5f));
  // The left edge dragged past the right one: they exchange, the area is never turned inside out.
  driver_.Then([] { DragNow(ViewPoint(55, 112), ViewPoint(130, 112)); }).Expect(area(2, 2, 0.6f, 0.5f));
  // The middle moves the whole mark, which stays in the window; the area stays on the bed,
  // which ends at 8.4 inch at 100 dpi.
  driver_.Then([] { DragNow(ViewPoint(115, 112), ViewPoint(540, 112)); }).Expect(area(7.88f, 2, 0.52f, 0.5f));
  driver_.Expect([] { EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Quick-Scan"); });
  driver_.Then([] { SetActiveWindow(ProgramDriver::TopLevelWindow("Scannen")); }).Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(QuickViewTest, ActivatingItOrClickingItsMarkAgainAndAgainLeavesTheAreaAsItWas) {
  WriteSettings();
  AttachScanner();
  QuickScanThroughTheDialog(driver_);
  // An area between the image's pixels: a third of an inch is 16.67 of them.
  EnterField(driver_, kScanFullOffsetXField, "8.4667");
  EnterField(driver_, kScanFullWidthField, "17.0");
  auto before = std::make_shared<ScanSettings>();
  driver_.Then([before] { *before = ProgramScanSettings(); });
  for (int i = 0; i < 20; ++i)
    driver_.Then([] { SetActiveWindow(Shell().quickView); }).Then([] {
      SetActiveWindow(ProgramDriver::TopLevelWindow("Scannen"));
    });
  // A click in the middle of the mark (17, 0)-(50, 580) moves nothing.
  for (int i = 0; i < 5; ++i)
    driver_.Then([] { DragNow(ViewPoint(33, 290), ViewPoint(33, 290)); }).Then([] {
      SetActiveWindow(ProgramDriver::TopLevelWindow("Scannen"));
    });
  driver_.Expect([before] {
    const ScanSettings& s = ProgramScanSettings();
    EXPECT_EQ(s.fullOffsetX, before->fullOffsetX);
    EXPECT_EQ(s.fullOffsetY, before->fullOffsetY);
    EXPECT_EQ(s.fullWidth, before->fullWidth);
    EXPECT_EQ(s.fullHeight, before->fullHeight);
  });
  driver_.Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(QuickViewTest, TheMenuItemAndTheOverviewButtonFollowItAndF7WorksWithTheDialogClosed) {
  WriteSettings();
  AttachScanner();
  const auto checked = [] {
    return (GetMenuState(GetMenu(Shell().mainWindow), kShowQuickViewCommand, MF_BYCOMMAND) & MF_CHECKED) != 0;
  };
  // Without a quick-scan image the item is grey.
  driver_.PressWith(VK_MENU, 'A')
      .Expect([] {
        EXPECT_NE(GetMenuState(GetMenu(Shell().mainWindow), kShowQuickViewCommand, MF_BYCOMMAND) & MF_GRAYED,
                  0u);
      })
      .Press(VK_ESCAPE)
      .Press(VK_ESCAPE);
  QuickScanThroughTheDialog(driver_);
  // The close box: the item unchecked, "Übersicht" enabled, and it opens the view again.
  driver_.Then([] { PostMessage(Shell().quickView, WM_CLOSE, 0, 0); })
      .When("the view closed", [] { return !IsWindow(Shell().quickView); })
      .Expect([checked] {
        EXPECT_FALSE(checked());
        EXPECT_FALSE(MainView().quickViewShown);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(ProgramDriver::ActiveWindow(), kScanOverviewButton)));
      })
      .Click(kScanOverviewButton)
      .Expect([checked] {
        EXPECT_TRUE(IsWindow(Shell().quickView));
        EXPECT_TRUE(checked());
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(ProgramDriver::ActiveWindow(), kScanOverviewButton)));
        SetWindowPos(Shell().quickView, nullptr, 590, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      })
      .Click(IDCANCEL);
  // With the dialog closed, F7 closes the view and opens it again, where it was left, and the
  // mark still works on the full-scan area of the scan settings.
  WaitForMainWindow(driver_)
      .Press(VK_F7)
      .Expect([checked] {
        EXPECT_FALSE(IsWindow(Shell().quickView));
        EXPECT_FALSE(checked());
      })
      .Press(VK_F7)
      .Expect([checked] {
        ASSERT_TRUE(IsWindow(Shell().quickView));
        EXPECT_TRUE(checked());
        EXPECT_EQ(ProgramDriver::ActiveWindow(), Shell().mainWindow);
        RECT frame;
        GetWindowRect(Shell().quickView, &frame);
        EXPECT_EQ(frame.left, 590);
        EXPECT_EQ(frame.top, 150);
      })
      .Then([] { DragNow(ViewPoint(10, 10), ViewPoint(100, 150)); })
      .Expect([] {
        EXPECT_FLOAT_EQ(ProgramScanSettings().fullOffsetX, 2);
        EXPECT_FLOAT_EQ(ProgramScanSettings().fullOffsetY, 3);
      });
  // Keys typed in the view are the main window's: Esc there is "Darstellung normal".
  driver_.Then([] { MainView().zoom = 3; }).Press(VK_ESCAPE).Expect([] { EXPECT_EQ(MainView().zoom, 1); });
  driver_.Then([] { SetActiveWindow(Shell().mainWindow); });
  OpenScanDialog(driver_).Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kScanFullOffsetXField), "50.80");
    EXPECT_EQ(ProgramDriver::ControlText(kScanFullOffsetYField), "76.20");
  });
  driver_.Click(IDCANCEL);
  QuitProgram(driver_);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_NE(ReadFileText(TestPath("bin/QUILLON.INI")).find("\r\nQuickViewWindow=590,150,1016,751\r\n"),
            std::string::npos)
      << ReadFileText(TestPath("bin/QUILLON.INI"));
}

// A place on the view's caption, and on its system-menu box, in screen coordinates.
POINT ViewCaption() {
  RECT frame;
  GetWindowRect(Shell().quickView, &frame);
  return POINT{(frame.left + frame.right) / 2, frame.top + GetSystemMetrics(SM_CYCAPTION) / 2};
}
POINT ViewSystemMenuBox() {
  RECT frame;
  GetWindowRect(Shell().quickView, &frame);
  return POINT{frame.left + GetSystemMetrics(SM_CXBORDER) + 4, ViewCaption().y};
}

// A changed document (the Full-Scan with both windows kept open), the view active: its Alt+F4 goes
// to the main window, which the scan dialog has disabled, and closes nothing; the view's own
// "Schließen" closes the view. With the dialog closed, Alt+F4 in the view is the main window's
// again: the save question, then the end.
TEST_F(QuickViewTest, AltF4InTheViewUnderTheScanDialogClosesNothingAndOnlyWithoutItEndsTheProgram) {
  WriteSettings("CloseMenuAfterFullScan=0\r\nCloseViewAfterFullScan=0\r\n");
  AttachScanner();
  QuickScanThroughTheDialog(driver_);
  driver_.Click(kScanFullScanButton)
      .When("the scanned document",
            [] {
              return Document().step == 1 && ProgramDriver::TopLevelWindow("Scanner Operation") == nullptr;
            })
      .Then([] { ClickNow(ViewCaption()); })
      .Expect([] { EXPECT_EQ(ProgramDriver::ActiveWindow(), Shell().quickView); })
      .PressWith(VK_MENU, VK_F4)
      .Expect([] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "");
        EXPECT_TRUE(IsWindow(Shell().mainWindow));
        EXPECT_NE(ProgramDriver::TopLevelWindow("Scannen"), nullptr);
        EXPECT_TRUE(IsWindow(Shell().quickView));
        EXPECT_EQ(Document().step, 1);
        ASSERT_EQ(SendMessage(Shell().quickView, WM_NCHITTEST, 0,
                              MAKEPOINTPARAM(ViewSystemMenuBox().x, ViewSystemMenuBox().y)),
                  HTSYSMENU);
      })
      .Then([] { ClickNow(ViewSystemMenuBox()); })
      .When("the view's system menu", [] { return ProgramDriver::OpenMenu() != nullptr; })
      .Type("c")
      .Expect([] {
        EXPECT_FALSE(IsWindow(Shell().quickView));
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "");
        EXPECT_NE(ProgramDriver::TopLevelWindow("Scannen"), nullptr);
        SetActiveWindow(ProgramDriver::TopLevelWindow("Scannen"));
      })
      .Click(IDCANCEL);
  WaitForMainWindow(driver_)
      .Press(VK_F7)
      .Then([] { ClickNow(ViewCaption()); })
      .Expect([] { EXPECT_EQ(ProgramDriver::ActiveWindow(), Shell().quickView); })
      .PressWith(VK_MENU, VK_F4);
  AnswerSaveQuestion(driver_, IDNO);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

}  // namespace
