/*
 * Tests window frames: hit-test codes, moving and sizing, the system menu and caption buttons,
 * cursor shapes, and the end of the session. Mouse positions are worked out from window rectangles
 * and system metrics. Most tests queue steps on a driver, let RunLoop play them and then look at
 * the window. Where the order of messages matters, a mark into the recorded messages is taken
 * first, so that only later ones are compared.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/kernel/module.h"
#include "platform/kernel/resource_script.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "tests/support/test_files.h"
#include "tests/user/window_test_support.h"

namespace {

RECT WindowOf(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return r;
}

// Asks the window directly, in screen coordinates, so the mouse need not move and no script is
// needed.
LRESULT HitAt(HWND window, int x, int y) {
  return SendMessage(window, WM_NCHITTEST, 0, MAKEPOINTPARAM(x, y));
}

TEST(Frames, EachPartOfTheFrameHasItsHitTestCode) {
  ProgramDriver driver;
  RegisterRecorder();
  // The window needs a menu for HTMENU to be reachable at all.
  SetModuleResourceScript("FrameMenu MENU\nBEGIN\n  MENUITEM \"&Datei\", 1\nEND\n", "");
  HMENU menu = LoadMenu(ProgramInstance(), "FrameMenu");
  HWND window = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400}, nullptr, menu);
  // Ranges that are not empty make both scroll bars appear, and with them the corner between the
  // bars that answers HTSIZE.
  SetScrollRange(window, SB_VERT, 0, 10, FALSE);
  SetScrollRange(window, SB_HORZ, 0, 10, FALSE);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const int caption = 100 + frame + GetSystemMetrics(SM_CYCAPTION) / 2;
  // From the top edge at 100, this goes past the frame and the whole caption to the middle of the
  // menu bar.
  const int menuY = 100 + frame + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) / 2;
  RECT client;
  GetClientRect(window, &client);
  // The client area's origin on the screen. Points just past client.right or client.bottom fall on
  // the scroll bars, which are not part of the client area.
  POINT corner{0, 0};
  ClientToScreen(window, &corner);
  // The window spans 100 to 500 across and 100 to 400 down, so 101 and 498 lie inside the sizing
  // frame. The maximise box is rightmost, and the minimise box lies one SM_CXSIZE further left.
  struct Case {
    int x, y;
    LRESULT hit;
  } cases[] = {
      {300, caption, HTCAPTION},
      {100 + frame + 5, caption, HTSYSMENU},
      {500 - frame - 5, caption, HTZOOM},
      {500 - frame - GetSystemMetrics(SM_CXSIZE) - 5, caption, HTREDUCE},
      {101, 250, HTLEFT},
      {498, 250, HTRIGHT},
      {300, 101, HTTOP},
      {300, 398, HTBOTTOM},
      {101, 101, HTTOPLEFT},
      {498, 101, HTTOPRIGHT},
      {101, 398, HTBOTTOMLEFT},
      {498, 398, HTBOTTOMRIGHT},
      {300, menuY, HTMENU},
      {corner.x + 10, corner.y + 10, HTCLIENT},
      {corner.x + client.right + 5, corner.y + 10, HTVSCROLL},
      {corner.x + 10, corner.y + client.bottom + 5, HTHSCROLL},
      {corner.x + client.right + 5, corner.y + client.bottom + 5, HTSIZE},
      {50, 50, HTNOWHERE},
  };
  for (const Case& c : cases) EXPECT_EQ(HitAt(window, c.x, c.y), c.hit) << c.x << "," << c.y;
  // A thin border cannot be sized, so its leftmost pixel, x = 600, answers HTBORDER and not
  // HTLEFT.
  HWND popup = MakeRecorder(WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{600, 100, 700, 200});
  EXPECT_EQ(HitAt(popup, 600, 150), HTBORDER);
}

// Sets the maximised size and place and the largest size that dragging may reach. Other messages
// get no answer here.
std::optional<LRESULT> Limits(HWND, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_GETMINMAXINFO) return std::nullopt;
  auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
  info->ptMaxSize = POINT{300, 250};
  info->ptMaxPosition = POINT{20, 30};
  info->ptMaxTrackSize = POINT{300, 250};
  return 0;
}

TEST(Frames, TheMouseMovesAndSizesWithinTheWindowsLimits) {
  ProgramDriver driver;
  RegisterRecorder(Limits);
  HWND window = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 300, 250});
  const int caption = 100 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  const std::size_t mark = SeenMessages().size();
  // The first drag moves the window by (50, 30), from (100, 100) to (150, 130), so its bottom
  // right corner comes to (350, 280). The second grabs that corner two pixels inside; unlimited,
  // it would give about 552 by 572, but the limits hold it at 300 by 250.
  driver.DragAt(POINT{200, caption}, POINT{250, caption + 30})
      .DragAt(POINT{348, 278}, POINT{700, 700})  // the moved window's bottom right corner, far out
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  const RECT r = WindowOf(window);
  EXPECT_EQ(r.left, 150);
  EXPECT_EQ(r.top, 130);
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_EQ(r.bottom - r.top, 250);
  EXPECT_FALSE(SeenSince(mark, window, WM_MOVE).empty());
  // Maximising follows the limits as well.
  ShowWindow(window, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(window));
  const RECT zoomed = WindowOf(window);
  EXPECT_EQ(zoomed.left, 20);
  EXPECT_EQ(zoomed.top, 30);
  EXPECT_EQ(zoomed.right - zoomed.left, 300);
  ShowWindow(window, SW_RESTORE);
  // Restoring brings back the place the window was dragged to, not the one it was created at.
  EXPECT_EQ(WindowOf(window).left, 150);
}

TEST(Frames, TheSystemMenuAndTheCaptionButtonsCommandTheWindow) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND window = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400});
  const int caption = 100 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  // The middle of the rightmost caption button; the minimise button's middle is one button width
  // to the left.
  const int maxButton = 500 - GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXSIZE) / 2;
  const int minButton = maxButton - GetSystemMetrics(SM_CXSIZE);
  const std::size_t mark = SeenMessages().size();
  // The maximised caption is hit at half its height from the screen's top, with no frame added.
  // ShowWindow brings the icon back without a WM_SYSCOMMAND, which is why the expected messages
  // hold a single SC_RESTORE, the one from the second double click.
  driver.DoubleClickAt(POINT{300, caption})
      .Expect([&] { EXPECT_TRUE(IsZoomed(window)); })
      .DoubleClickAt(POINT{300, GetSystemMetrics(SM_CYCAPTION) / 2})  // the maximised window's caption
      .Expect([&] { EXPECT_FALSE(IsZoomed(window)); })
      .ClickAt(POINT{minButton, caption})
      .Expect([&] { EXPECT_TRUE(IsIconic(window)); })
      .Then([&] { ShowWindow(window, SW_RESTORE); })
      .PressWith(VK_MENU, VK_SPACE)
      .Expect([] { EXPECT_NE(ProgramDriver::OpenMenu(), nullptr); })
      .Type("c")  // "S&chließen"
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  EXPECT_FALSE(IsWindow(window));
  // Only the message kinds in the first list are compared. The low four bits of an SC_MOVE command
  // carry the hit-test code, so a caption press gives 0xF010 + 2 = 0xF012. The press on the
  // maximised caption adds no second move.
  ExpectSequence(window, mark, {WM_SYSCOMMAND, WM_CLOSE},
                 {{WM_SYSCOMMAND, SC_MOVE + HTCAPTION},  // a press on the caption begins a move
                  {WM_SYSCOMMAND, SC_MAXIMIZE},
                  {WM_SYSCOMMAND, SC_RESTORE},
                  {WM_SYSCOMMAND, SC_MINIMIZE},
                  {WM_SYSCOMMAND, SC_KEYMENU},
                  {WM_SYSCOMMAND, SC_CLOSE},
                  {WM_CLOSE}});
}

TEST(Frames, ADoubleClickOnTheSystemMenuBoxClosesTheWindowAndOnAnIconRestoresIt) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND iconic = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{150, 150, 550, 450});
  // The window is minimised before its rectangle is read, so the rectangle is the icon's and its
  // centre can be double-clicked later.
  ShowWindow(iconic, SW_MINIMIZE);
  RECT icon;
  GetWindowRect(iconic, &icon);
  HWND closed = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400});
  const int frame = GetSystemMetrics(SM_CXFRAME);
  // The first press opens the system menu, as a single click does; the second one ends it.
  driver.DoubleClickAt(POINT{100 + frame + 5, 100 + frame + GetSystemMetrics(SM_CYCAPTION) / 2})
      .Expect([&] { EXPECT_FALSE(IsWindow(closed)); })
      .DoubleClickAt(POINT{(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2})
      .Expect([&] {
        // Double-clicking the icon must restore the window and leave no system menu open.
        EXPECT_FALSE(IsIconic(iconic));
        EXPECT_EQ(ProgramDriver::OpenMenu(), nullptr);
      })
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  EXPECT_TRUE(IsWindow(iconic));
}

// SetCursor returns the previous cursor, so setting none and putting the old one back reads the
// current shape without a lasting change.
HCURSOR CurrentCursor() {
  HCURSOR current = SetCursor(nullptr);
  SetCursor(current);
  return current;
}

TEST(Frames, TheCursorFollowsWhatLiesUnderIt) {
  ProgramDriver driver;
  RegisterRecorder();
  MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400});
  std::vector<HCURSOR> seen;
  auto look = [&] { seen.push_back(CurrentCursor()); };
  // Each move is followed by its own look, so seen holds one cursor per point, in this order: the
  // inside, the left edge, the top edge, the top left corner and the top right corner.
  for (POINT p : {POINT{300, 250}, POINT{101, 250}, POINT{300, 101}, POINT{101, 101}, POINT{498, 101}})
    driver.MoveTo(p).Then(look);
  driver.Then([] { PostQuitMessage(0); });
  RunLoop();
  // Handles can be compared because loading a system cursor again gives the same shared handle.
  EXPECT_EQ(seen, (std::vector<HCURSOR>{LoadCursor(nullptr, IDC_ARROW), LoadCursor(nullptr, IDC_SIZEWE),
                                        LoadCursor(nullptr, IDC_SIZENS), LoadCursor(nullptr, IDC_SIZENWSE),
                                        LoadCursor(nullptr, IDC_SIZENESW)}));
}

// The answer for all windows that use Session; the test sets it before each attempt to end the
// session.
bool g_refuse = false;

// Answers the session query with 0 to refuse or 1 to agree. Destroying a window that uses it also
// ends the message loop.
std::optional<LRESULT> Session(HWND window, UINT message, WPARAM, LPARAM) {
  if (message == WM_QUERYENDSESSION) return g_refuse ? 0 : 1;
  if (message == WM_DESTROY) PostQuitMessage(0);
  (void)window;
  return std::nullopt;
}

TEST(Frames, TheSessionEndsWhenNoWindowRefuses) {
  ProgramDriver driver;
  RegisterRecorder(Session);
  HWND first = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND second = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{300, 300, 500, 500});
  // Both windows would refuse, so the first one asked stops the round. Only the second window's
  // messages are compared for this attempt.
  const std::size_t mark = SeenMessages().size();
  g_refuse = true;
  EXPECT_FALSE(EndSession());
  EXPECT_FALSE(TaskEnded());
  // Those asked before the refusal hear that the session goes on.
  ExpectSequence(second, mark, {WM_QUERYENDSESSION, WM_ENDSESSION},
                 {{WM_QUERYENDSESSION}, {WM_ENDSESSION, FALSE}});
  // A fresh mark keeps the refused attempt's messages out of the second comparison.
  const std::size_t again = SeenMessages().size();
  g_refuse = false;
  EXPECT_TRUE(EndSession());
  EXPECT_TRUE(TaskEnded());
  for (HWND window : {first, second})
    ExpectSequence(window, again, {WM_QUERYENDSESSION, WM_ENDSESSION},
                   {{WM_QUERYENDSESSION}, {WM_ENDSESSION, TRUE}});
  MSG message;
  // GetMessage returns 0 only for WM_QUIT, so the ended session also ends an ordinary message
  // loop.
  EXPECT_FALSE(GetMessage(&message, nullptr, 0, 0));
}

}  // namespace
