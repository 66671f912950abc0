/*
 * Windows are created, placed, painted, clicked and destroyed on a scripted desktop, and the tests
 * check the messages they get, their rectangles and the pixels on the screen. A test makes its
 * ProgramDriver first, then registers the recorder class, then creates windows; the palette tests
 * configure the display before all of that. Messages are compared from a mark taken in
 * SeenMessages just before the step of interest. Where scripted input is needed, WaitMessage gives
 * the script its turn and Drain handles what has queued up. Handlers that note rectangles do so in
 * globals, which a test clears before the step it measures.
 */
#include <gtest/gtest.h>

#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/module.h"
#include "platform/kernel/resource_script.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "tests/support/trace_capture.h"
#include "tests/user/window_test_support.h"

namespace {

// The kinds of message the sequence checks are about, from creation to destruction. One list
// serves both halves of the test, so a stray focus or activation message shows up in either.
std::vector<UINT> Lifetime() {
  return {WM_NCCREATE, WM_CREATE,   WM_SIZE,      WM_MOVE,    WM_SHOWWINDOW, WM_NCACTIVATE,
          WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS, WM_DESTROY, WM_NCDESTROY};
}

// A client rectangle starts at 0, 0, so its right and bottom are the width and height.
RECT ClientOf(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return r;
}

// Unlike ClientOf, this is in screen coordinates and includes the frame.
RECT WindowOf(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return r;
}

TEST(Windows, ComeAndGoWithTheirMessagesInOrder) {
  ProgramDriver driver;
  RegisterRecorder();
  const std::size_t mark = SeenMessages().size();
  HWND window = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND child = MakeRecorder(WS_CHILD | WS_VISIBLE, RECT{10, 10, 60, 40}, window);
  ExpectSequence(window, mark, Lifetime(),
                 {{WM_NCCREATE},
                  {WM_CREATE},
                  {WM_SIZE, SIZE_RESTORED},
                  {WM_MOVE},
                  {WM_SHOWWINDOW, TRUE},
                  {WM_NCACTIVATE, TRUE},
                  {WM_ACTIVATE, WA_ACTIVE},
                  {WM_SETFOCUS}});
  // A child is shown but neither activated nor given the focus, so its sequence stops at
  // WM_SHOWWINDOW.
  ExpectSequence(child, mark, Lifetime(),
                 {{WM_NCCREATE}, {WM_CREATE}, {WM_SIZE}, {WM_MOVE}, {WM_SHOWWINDOW, TRUE}});
  const std::size_t before = SeenMessages().size();
  ASSERT_TRUE(DestroyWindow(window));
  // The window loses activation and focus while it still exists, before WM_DESTROY.
  ExpectSequence(
      window, before, Lifetime(),
      {{WM_NCACTIVATE, FALSE}, {WM_ACTIVATE, WA_INACTIVE}, {WM_KILLFOCUS}, {WM_DESTROY}, {WM_NCDESTROY}});
  // The parent hears of its end before its children, and is gone after them.
  std::vector<std::pair<HWND, UINT>> ends;
  // The search runs over the messages of both windows together, because the order between parent
  // and child is what counts here.
  for (std::size_t i = before; i < SeenMessages().size(); ++i)
    if (SeenMessages()[i].message == WM_DESTROY || SeenMessages()[i].message == WM_NCDESTROY)
      ends.emplace_back(SeenMessages()[i].window, SeenMessages()[i].message);
  const std::vector<std::pair<HWND, UINT>> order = {
      {window, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {window, WM_NCDESTROY}};
  EXPECT_EQ(ends, order);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(IsWindow(child));
}

TEST(Windows, TheFrameOfAdjustWindowRectIsTheFrameTheyGet) {
  ProgramDriver driver;
  RegisterRecorder();
  SetModuleResourceScript("BarMenu MENU\nBEGIN\n  MENUITEM \"&Datei\", 1\nEND\n", "");
  struct Case {
    DWORD style;
    DWORD exStyle;
    bool menu;
  } cases[] = {
      {WS_OVERLAPPEDWINDOW, 0, false},
      {WS_OVERLAPPEDWINDOW, 0, true},
      {WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0, true},
      {WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, false},
      {WS_POPUP | WS_BORDER, 0, false},
      {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, false},
      {WS_POPUP, 0, false},
  };
  // A client area of 300 by 200 is turned into an outer size, a window is made with that size, and
  // its client area must come back as exactly 300 by 200.
  for (const Case& c : cases) {
    RECT outer{0, 0, 300, 200};
    AdjustWindowRectEx(&outer, c.style, c.menu, c.exStyle);
    // The adjusted rectangle has moved its left and top as well, so the size is the difference of
    // the edges. Each case loads its own menu because a window destroys its menu along with
    // itself.
    HWND window = CreateWindowEx(c.exStyle, "Recorder", "", c.style, 40, 40, outer.right - outer.left,
                                 outer.bottom - outer.top, nullptr,
                                 c.menu ? LoadMenu(ProgramInstance(), "BarMenu") : nullptr, nullptr, nullptr);
    const RECT client = ClientOf(window);
    EXPECT_EQ(client.right, 300) << std::hex << c.style;
    EXPECT_EQ(client.bottom, 200) << std::hex << c.style;
    DestroyWindow(window);
  }
  // A popup with caption and system menu is two borders wider than its client area, and a
  // border and a caption higher.
  RECT popup{0, 0, 300, 200};
  AdjustWindowRect(&popup, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE);
  EXPECT_EQ(popup.right - popup.left, 300 + 2 * GetSystemMetrics(SM_CXBORDER));
  EXPECT_EQ(popup.bottom - popup.top, 200 + GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION));
}

// Client areas as they were when WM_SIZE arrived. The number of entries also tells how many
// WM_SIZE messages a step caused.
std::vector<RECT> g_clientsAtSize;

// Measuring inside the handler shows that the new client area is already in force when the window
// hears of it.
std::optional<LRESULT> NoteClientAtSize(HWND window, UINT message, WPARAM, LPARAM) {
  if (message == WM_SIZE) g_clientsAtSize.push_back(ClientOf(window));
  return std::nullopt;
}

TEST(Windows, PlacingAndScrollBarsSendSizeBeforeReturning) {
  ProgramDriver driver;
  RegisterRecorder(NoteClientAtSize);
  HWND window = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Drops the entry left by the window's creation, so that the count below belongs to SetWindowPos
  // alone.
  g_clientsAtSize.clear();
  const std::size_t mark = SeenMessages().size();
  SetWindowPos(window, nullptr, 50, 60, 420, 330, SWP_NOZORDER);
  ExpectSequence(window, mark, {WM_SIZE, WM_MOVE}, {{WM_SIZE}, {WM_MOVE}});
  // No message loop has run since the call, so the one entry proves that WM_SIZE was sent and not
  // posted.
  ASSERT_EQ(g_clientsAtSize.size(), 1u);
  EXPECT_EQ(g_clientsAtSize[0].right, ClientOf(window).right);
  EXPECT_EQ(WindowOf(window).left, 50);

  // A vertical bar takes its width less one from the client area, and hides at 0..0.
  const int wide = ClientOf(window).right;
  g_clientsAtSize.clear();
  // FALSE only spares the redraw; the bar still appears and the client area still shrinks at once.
  SetScrollRange(window, SB_VERT, 0, 40, FALSE);
  ASSERT_EQ(g_clientsAtSize.size(), 1u);
  EXPECT_EQ(ClientOf(window).right, wide - (GetSystemMetrics(SM_CXVSCROLL) - 1));
  const int tall = ClientOf(window).bottom;
  SetScrollRange(window, SB_HORZ, 0, 5, FALSE);
  EXPECT_EQ(ClientOf(window).bottom, tall - (GetSystemMetrics(SM_CYHSCROLL) - 1));
  // The return value is the position before the call, 0. The 99 asked for is held to the range's
  // end, 40, and the -5 below to its start, 0.
  EXPECT_EQ(SetScrollPos(window, SB_VERT, 99, TRUE), 0);
  EXPECT_EQ(GetScrollPos(window, SB_VERT), 40);
  SetScrollPos(window, SB_VERT, -5, TRUE);
  EXPECT_EQ(GetScrollPos(window, SB_VERT), 0);
  // Both ranges go back to 0..0, which hides the bars and must give back the full width and height
  // measured before.
  SetScrollRange(window, SB_VERT, 0, 0, TRUE);
  SetScrollRange(window, SB_HORZ, 0, 0, TRUE);
  EXPECT_EQ(ClientOf(window).right, wide);
  EXPECT_EQ(ClientOf(window).bottom, tall);
}

TEST(Windows, AMenuBarWrapsInANarrowWindow) {
  ProgramDriver driver;
  RegisterRecorder();
  std::string script = "WideMenu MENU\nBEGIN\n";
  // The popups are empty because only the width of their labels matters for the wrapping.
  for (const char* label : {"&Datei", "&Filter", "&Anzeige", "&Optionen", "&Info", "&Hilfe"})
    script += std::string("  POPUP \"") + label + "\"\n  BEGIN\n  END\n";
  SetModuleResourceScript(script + "END\n", "");
  HMENU menu = LoadMenu(ProgramInstance(), "WideMenu");
  // AdjustWindowRect allows for one menu line. At 600 wide the six labels fit on it, so the client
  // height comes out as 200.
  RECT outer{0, 0, 600, 200};
  AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, TRUE);
  HWND window = CreateWindow("Recorder", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, outer.right - outer.left,
                             outer.bottom - outer.top, nullptr, menu, nullptr, nullptr);
  EXPECT_EQ(ClientOf(window).bottom, 200);
  // Narrowed, the bar takes a second line, which the client area loses.
  SetWindowPos(window, nullptr, 0, 0, 130, outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
  // The outer height is unchanged, so each further menu line comes out of the client area. At
  // most, not equal, because 130 pixels may need more than two lines.
  EXPECT_LE(ClientOf(window).bottom, 200 - GetSystemMetrics(SM_CYMENU));
}

TEST(Windows, AWindowMinimisedWithoutActivationLeavesTheActiveOne) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND main = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND other = CreateWindow("Recorder", "Trevant Messages", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  // The window is made without WS_VISIBLE, so this call both shows it and minimises it, and it
  // must not take the activation from the first one.
  ShowWindow(other, SW_SHOWMINNOACTIVE);
  EXPECT_TRUE(IsIconic(other));
  EXPECT_TRUE(IsWindowVisible(other));
  EXPECT_EQ(GetActiveWindow(), main);
  const RECT icon = WindowOf(other);
  // A minimised window's rectangle is the icon alone; the title beneath lies outside it.
  EXPECT_EQ(icon.right - icon.left, GetSystemMetrics(SM_CXICON));
  // Icons stand along the bottom of the screen; 64 pixels leave room for the icon's lower edge and
  // its title.
  EXPECT_GE(icon.bottom, GetSystemMetrics(SM_CYSCREEN) - 64);
  // Lets the pending painting happen before the screen's pixels are read.
  Drain();
  // Its title stands under the icon.
  bool title = false;
  // A pixel that is not the desktop colour counts as title. The search goes 20 pixels past the
  // icon on both sides because a title may be wider than its icon.
  for (int y = icon.bottom; y < icon.bottom + 20; ++y)
    for (int x = icon.left - 20; x < icon.right + 20; ++x)
      if (ProgramDriver::ScreenPixel(x, y) != GetSysColor(COLOR_BACKGROUND)) title = true;
  EXPECT_TRUE(title);
  // Restoring, unlike the way it was minimised, does activate the window.
  ShowWindow(other, SW_RESTORE);
  EXPECT_FALSE(IsIconic(other));
  EXPECT_EQ(GetActiveWindow(), other);
}

// The update rectangle of each WM_PAINT, as BeginPaint reported it.
std::vector<RECT> g_painted;

// Paints the same small dot whatever part is invalid. BeginPaint erases and validates the update
// region, without which WM_PAINT would keep coming.
std::optional<LRESULT> PaintBlack(HWND window, UINT message, WPARAM, LPARAM) {
  if (message != WM_PAINT) return std::nullopt;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  g_painted.push_back(paint.rcPaint);
  // Right and bottom are exclusive, so the dot covers pixels 10 and 11 both ways.
  const RECT dot{10, 10, 12, 12};
  FillRect(dc, &dot, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EndPaint(window, &paint);
  return 0;
}

TEST(Windows, InvalidPartsArePaintedErasedAndScrolled) {
  ProgramDriver driver;
  RegisterRecorder(PaintBlack);
  HWND window = MakeRecorder(WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100});
  // The first painting is finished here, so that later steps start with nothing invalid.
  UpdateWindow(window);
  Drain();
  EXPECT_EQ(ProgramDriver::ClientPixel(window, 10, 10), RGB(0, 0, 0));
  EXPECT_EQ(ProgramDriver::ClientPixel(window, 50, 50), GetSysColor(COLOR_WINDOW));
  // The update rectangle is what was invalidated; BeginPaint leaves nothing invalid.
  g_painted.clear();
  const RECT part{20, 30, 40, 50};
  InvalidateRect(window, &part, TRUE);
  MSG message;
  ASSERT_TRUE(PeekMessage(&message, window, 0, 0, PM_REMOVE | PM_NOYIELD));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_PAINT));
  DispatchMessage(&message);
  ASSERT_EQ(g_painted.size(), 1u);
  EXPECT_TRUE(EqualRect(&g_painted[0], &part));
  // WM_PAINT is made up on demand while a part is invalid, so finding none means the whole window
  // is valid.
  EXPECT_FALSE(PeekMessage(&message, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE | PM_NOYIELD));
  // Scrolling moves the picture and leaves only the uncovered strip to paint.
  g_painted.clear();
  // Moves the picture up by 5: the dot's first row goes from 10 to 5, and of the 100 rows the last
  // five, 95 to 99, are uncovered. A plain WS_POPUP has no frame, so the client area is the full
  // 200 by 100.
  ScrollWindow(window, 0, -5, nullptr, nullptr);
  EXPECT_EQ(ProgramDriver::ClientPixel(window, 10, 5), RGB(0, 0, 0));
  RECT strip;
  ASSERT_TRUE(GetUpdateRect(window, &strip, FALSE));
  const RECT uncovered{0, 95, 200, 100};
  EXPECT_TRUE(EqualRect(&strip, &uncovered));
}

TEST(Windows, PeekingForTheMouseLeavesEverythingElseQueued) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND window = MakeRecorder(WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100});
  Drain();
  // Two steps for two turns of the script: the keys are queued in the first, the click in the
  // second.
  driver.PressWith(VK_SHIFT, 'A').ClickAt(POINT{20, 20});
  WaitMessage();  // the script types
  // Looking for what is not there gives the script its next turn: it clicks.
  MSG none;
  // This peek leaves out PM_NOYIELD, which the later ones set, so this is where the script can go
  // on.
  EXPECT_FALSE(PeekMessage(&none, nullptr, WM_USER + 5, WM_USER + 5, PM_NOREMOVE));
  PostMessage(window, WM_USER, 1, 2);
  MSG message;
  std::vector<UINT> mouse;
  // The filter must pass over the keys and the posted message without removing them.
  while (PeekMessage(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE | PM_NOYIELD))
    mouse.push_back(message.message);
  EXPECT_EQ(mouse, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  std::vector<UINT> rest;
  while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD))
    if (message.message != WM_PAINT) rest.push_back(message.message);
  // WM_USER was posted last but comes first, because posted messages are handed out before input.
  // The keys are Shift down, A down, A up, Shift up, and there is no WM_CHAR since nothing calls
  // TranslateMessage.
  EXPECT_EQ(rest, (std::vector<UINT>{WM_USER, WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP, WM_KEYUP}));
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(Windows, TheCaptureGetsTheMouseEverywhere) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND window = MakeRecorder(WS_POPUP | WS_VISIBLE, RECT{100, 100, 200, 200});
  Drain();
  SetCapture(window);
  // The click lies outside the window, which starts at 100, 100.
  driver.ClickAt(POINT{50, 40});
  WaitMessage();
  MSG message;
  ASSERT_TRUE(PeekMessage(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE | PM_NOYIELD));
  EXPECT_EQ(message.hwnd, window);
  // Client coordinates may be negative under capture: 50 - 100 = -50 and 40 - 100 = -60. They have
  // to be read from lParam as signed halves.
  const POINT at = PointFromParam(message.lParam);
  EXPECT_EQ(at.x, -50);
  EXPECT_EQ(at.y, -60);
  ReleaseCapture();
}

// Fails the running test from inside the window procedure if the press arrives.
std::optional<LRESULT> NoClicks(HWND, UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) ADD_FAILURE() << "a disabled window got a click";
  return std::nullopt;
}

TEST(Windows, ADisabledWindowTakesNoClickAndShowsItsPopup) {
  ProgramDriver driver;
  RegisterRecorder(NoClicks);
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300});
  HWND popup = MakeRecorder(WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{500, 100, 700, 200}, owner);
  // The popup was created last, so activation is moved to the owner first. Otherwise the popup
  // being active at the end would prove nothing.
  SetActiveWindow(owner);
  SetFocus(owner);
  EnableWindow(owner, FALSE);
  // A disabled window cannot keep the focus, and no other window gets it in its place.
  EXPECT_EQ(GetFocus(), nullptr);
  // The point is inside the owner and clear of the popup, which starts at x = 500.
  driver.ClickAt(POINT{200, 150});
  // Emptying the queue first makes WaitMessage turn to the script for the click, and the second
  // Drain then delivers it.
  Drain();
  WaitMessage();
  Drain();
  EXPECT_EQ(GetActiveWindow(), popup);
  // A click is a move, a press and a release, but only one beep may come of it.
  EXPECT_EQ(driver.Beeps(), 1);
  EnableWindow(owner, TRUE);
}

TEST(Windows, AClickActivatesAWindowAsAClickDoes) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND first = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 300});
  HWND second = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{400, 0, 700, 300});
  // The window created last is the active one, so the click on the first has something to change.
  EXPECT_EQ(GetActiveWindow(), second);
  const std::size_t mark = SeenMessages().size();
  driver.ClickAt(POINT{150, 150});
  Drain();
  WaitMessage();
  Drain();
  EXPECT_EQ(GetActiveWindow(), first);
  // WA_CLICKACTIVE tells activation by mouse from WA_ACTIVE, the value a window gets when it is
  // activated by a call.
  ExpectSequence(first, mark, {WM_ACTIVATE}, {{WM_ACTIVATE, WA_CLICKACTIVE}});
}

TEST(Windows, TheDesktopShowsOnThePaletteDisplayToo) {
  // The display is set up before the driver and the window, so that both find the 640 by 480
  // palette screen.
  ConfigureDisplay(DisplayConfig{640, 480, 1, true});
  ProgramDriver driver;
  RegisterRecorder();
  HWND window = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{10, 10, 300, 200});
  Drain();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  // The window colours are static colours of the system palette.
  EXPECT_EQ(ProgramDriver::ClientPixel(window, 20, 20), GetSysColor(COLOR_WINDOW));
  // Two pixels below the top frame lies inside the caption, which is drawn in the active colour
  // because the window is the active one.
  EXPECT_EQ(ProgramDriver::ScreenPixel(150, 10 + GetSystemMetrics(SM_CYFRAME) + 2),
            GetSysColor(COLOR_ACTIVECAPTION));
  HDC screen = GetDC(nullptr);
  // Colour depth is bits per pixel times planes; 8 means 256 colours chosen through a palette.
  EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES), 8);
  EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 640);
  ReleaseDC(nullptr, screen);
}

TEST(Windows, ARealisedPaletteThatChangesTheSystemPaletteIsAnnounced) {
  ConfigureDisplay(DisplayConfig{640, 480, 1, true});
  ProgramDriver driver;
  RegisterRecorder();
  HWND viewer = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200});
  HWND other = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{320, 0, 620, 200});
  // The other window was created last and is active, so the viewer is activated before it realises
  // its palette as the foreground one.
  SetActiveWindow(viewer);
  // LOGPALETTE ends in an array declared with one entry, so longer palettes need a buffer with
  // extra bytes behind it. palNumEntries then says how many entries count.
  std::vector<BYTE> block(sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = 2;
  logical->palPalEntry[0] = PALETTEENTRY{12, 34, 56, 0};
  logical->palPalEntry[1] = PALETTEENTRY{200, 100, 50, 0};
  HPALETTE palette = CreatePalette(logical);
  const std::size_t mark = SeenMessages().size();
  HDC dc = GetDC(viewer);
  HPALETTE old = SelectPalette(dc, palette, FALSE);
  // RealizePalette returns how many entries of the system palette it changed or mapped, and more
  // than zero is the cause of the announcement.
  EXPECT_GT(RealizePalette(dc), 0u);
  // The old palette goes back into the device context before that is released, so that the new one
  // is no longer selected when it is deleted.
  SelectPalette(dc, old, FALSE);
  ReleaseDC(viewer, dc);
  // Both windows are told, the realising one included. wParam names the window that caused the
  // change, so a program can leave out its own.
  for (HWND window : {viewer, other}) {
    const std::vector<Seen> told = SeenSince(mark, window, WM_PALETTECHANGED);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].wParam, reinterpret_cast<WPARAM>(viewer));
  }
  // Realised again unchanged, it says nothing.
  const std::size_t again = SeenMessages().size();
  dc = GetDC(viewer);
  old = SelectPalette(dc, palette, FALSE);
  RealizePalette(dc);
  SelectPalette(dc, old, FALSE);
  ReleaseDC(viewer, dc);
  EXPECT_TRUE(SeenSince(again, other, WM_PALETTECHANGED).empty());
  DeleteObject(palette);
}

// A window destroyed (or a handle that never was one) fails the calls with a trace.
TEST(Windows, AStaleHandleFailsWithATrace) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND window = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_TRUE(DestroyWindow(window));
  // Capturing starts after the valid DestroyWindow, so the traces found below come from the stale
  // handle.
  const TraceCapture traces;
  EXPECT_FALSE(DestroyWindow(window));
  EXPECT_EQ(SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), 0);
  EXPECT_FALSE(PostMessage(window, WM_USER, 0, 0));
  EXPECT_FALSE(ShowWindow(window, SW_SHOW));
  EXPECT_EQ(GetDC(window), nullptr);
  EXPECT_FALSE(IsWindow(window));
  // Each failing call must leave a trace under its own name, besides returning its failure value.
  for (const char* call : {"DestroyWindow", "SendMessage", "PostMessage", "ShowWindow", "GetDC"})
    EXPECT_FALSE(traces.Texts(call).empty()) << call;
  EXPECT_TRUE(traces.Texts("IsWindow").empty());  // asking is what it is for
}

}  // namespace
