/*
 * Scripted key presses and clicks go through the real message queue into a recording window, and
 * the tests compare what the window saw with what the keys and the menu should have caused. Except
 * for the last test, which works on the menu directly, a test queues its steps on a ProgramDriver,
 * ends them with PostQuitMessage and lets RunLoop play them. Results are read from SeenMessages
 * after a mark taken once the window exists, so the messages of its creation do not count.
 * Handlers passed to RegisterRecorder look on from inside the window procedure.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/kernel/module.h"
#include "platform/kernel/resource_script.h"
#include "platform/testing/program_driver.h"
#include "tests/user/window_test_support.h"

namespace {

// GetKeyState(VK_F1) as read at F1's key-down and then at its key-up. It is not cleared, so the
// check for exactly two entries holds only while one test fills it.
std::vector<SHORT> g_f1AtKey;

// The state is read inside the handler because GetKeyState follows the messages already taken from
// the queue, not the keyboard at this instant.
std::optional<LRESULT> NoteF1(HWND, UINT message, WPARAM wParam, LPARAM) {
  if ((message == WM_KEYDOWN || message == WM_KEYUP) && wParam == VK_F1)
    g_f1AtKey.push_back(GetKeyState(VK_F1));
  return std::nullopt;
}

TEST(Keyboard, KeysBecomeTheMessagesOfTheirKind) {
  ProgramDriver driver;
  RegisterRecorder(NoteF1);
  HWND window = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const std::size_t mark = SeenMessages().size();
  driver.Hold(VK_F1)
      .Release(VK_F1)
      .PressWith(VK_MENU, VK_F2)
      .Press(VK_F10)
      .Press(VK_ESCAPE)
      .Press(VK_ADD)
      .Press(VK_NUMPAD7)
      .Type("Aü")
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // One row per expected key-down, in order. F10 is a system key even without Alt, so its alt is
  // false. Typing "A" needs Shift first and gives two rows, while "ü" gives one. The Escape after
  // F10 has no row, so the count check also fails if that key reaches the window.
  struct Case {
    UINT message;
    WPARAM key;
    bool alt;
  } cases[] = {
      {WM_KEYDOWN, VK_F1, false},     {WM_SYSKEYDOWN, VK_MENU, true}, {WM_SYSKEYDOWN, VK_F2, true},
      {WM_SYSKEYDOWN, VK_F10, false}, {WM_KEYDOWN, VK_ADD, false},    {WM_KEYDOWN, VK_NUMPAD7, false},
      {WM_KEYDOWN, VK_SHIFT, false},  {WM_KEYDOWN, 'A', false},       {WM_KEYDOWN, VK_OEM_CHARACTER, false},
  };
  std::vector<Seen> downs;
  for (std::size_t i = mark; i < SeenMessages().size(); ++i) {
    const Seen& seen = SeenMessages()[i];
    if (seen.window == window && (seen.message == WM_KEYDOWN || seen.message == WM_SYSKEYDOWN))
      downs.push_back(seen);
  }
  ASSERT_EQ(downs.size(), std::size(cases));
  for (std::size_t i = 0; i < downs.size(); ++i) {
    EXPECT_EQ(downs[i].message, cases[i].message) << i;
    EXPECT_EQ(downs[i].wParam, cases[i].key) << i;
    // Bit 29 of lParam is the context code, which is set while Alt is held.
    EXPECT_EQ((downs[i].lParam & (1 << 29)) != 0, cases[i].alt) << i;
  }
  // The key state follows the messages the program takes.
  ASSERT_EQ(g_f1AtKey.size(), 2u);
  // The top bit of the SHORT means "down", so a held key reads as negative and a released one as
  // zero or more.
  EXPECT_LT(g_f1AtKey[0], 0);
  EXPECT_GE(g_f1AtKey[1], 0);
  std::vector<WPARAM> characters;
  for (const Seen& seen : SeenSince(mark, window, WM_CHAR)) characters.push_back(seen.wParam);
  // 0xFC is "ü" as a single ANSI byte. The other keys pressed must leave no WM_CHAR behind.
  EXPECT_EQ(characters, (std::vector<WPARAM>{'A', 0xFC}));
}

// In a raw string "\b" stays a backslash and a letter, so the script parser is what turns it into
// the character that sets off the key text.
constexpr const char* kMenuScript = R"(
TestMenu MENU
BEGIN
  POPUP "&Datei"
  BEGIN
    MENUITEM "&Öffnen...\bF3", 100
    MENUITEM SEPARATOR
    MENUITEM "&Grau", 101
    MENUITEM "&Beenden", 102
  END
  POPUP "&Hilfe"
  BEGIN
    MENUITEM "&Index", 200
  END
END
)";

// A window with the menu "&Datei": "&Öffnen...\bF3" (100), a separator, "&Grau" (101, greyed),
// "&Beenden" (102); and "&Hilfe": "&Index" (200).
HWND MakeMenuWindow() {
  // The script has to be in place before LoadMenu looks up "TestMenu" in it.
  SetModuleResourceScript(kMenuScript, "");
  HMENU bar = LoadMenu(ProgramInstance(), "TestMenu");
  // The bar itself holds only the two popups; MF_BYCOMMAND searches down into them to find 101.
  EnableMenuItem(bar, 101, MF_BYCOMMAND | MF_GRAYED);
  return MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 550, 400}, nullptr, bar);
}

// A menu choice has zero in the high word of wParam, so the whole value can be compared with the
// item's id.
std::vector<WPARAM> Commands(std::size_t mark, HWND window) {
  std::vector<WPARAM> ids;
  for (const Seen& seen : SeenSince(mark, window, WM_COMMAND)) ids.push_back(seen.wParam);
  return ids;
}

TEST(Menus, TheKeyboardOpensMovesAndChooses) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND window = MakeMenuWindow();
  const std::size_t mark = SeenMessages().size();
  driver.PressWith(VK_MENU, 'D')
      .Expect([&] {
        EXPECT_NE(ProgramDriver::OpenMenu(), nullptr);
        // WM_INITMENU comes before the popup is made ready.
        ExpectSequence(window, mark, {WM_INITMENU, WM_INITMENUPOPUP}, {{WM_INITMENU}, {WM_INITMENUPOPUP}});
      })
      .Press(VK_DOWN)    // over the separator onto the greyed item
      .Press(VK_RETURN)  // which closes the menu and sends nothing
      .Expect([] { EXPECT_EQ(ProgramDriver::OpenMenu(), nullptr); })
      .PressWith(VK_MENU, 'D')
      .Press(VK_RETURN)  // the first item
      .PressWith(VK_MENU, 'D')
      .Type("b")      // a mnemonic chooses at once
      .Press(VK_F10)  // the bar, without a popup
      .Expect([] { EXPECT_EQ(ProgramDriver::OpenMenu(), nullptr); })
      .Press(VK_RIGHT)
      .Press(VK_DOWN)  // opens "Hilfe"
      .Press(VK_RETURN)
      .PressWith(VK_MENU, 'H')
      .Press(VK_ESCAPE)  // back to the bar
      .Press(VK_ESCAPE)  // out of the menu
      .Press('X')        // a key for the window again
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // Enter on the greyed item adds nothing. Enter on the first item gives 100, the mnemonic "b"
  // gives 102, and F10, Right, Down, Enter ends on "&Index", 200.
  EXPECT_EQ(Commands(mark, window), (std::vector<WPARAM>{100, 102, 200}));
  std::vector<WPARAM> keys;
  for (const Seen& seen : SeenSince(mark, window, WM_KEYDOWN)) keys.push_back(seen.wParam);
  // The menu takes the arrows, Enter, Escape and the "b" for itself, and Alt with a letter arrives
  // as WM_SYSKEYDOWN, which this list does not gather.
  EXPECT_EQ(keys, (std::vector<WPARAM>{'X'}));
}

// The Enter is posted to the window's queue, where the menu's own loop picks it up before the
// window could get it. Sending it would bypass that loop.
std::optional<LRESULT> HelpOnF1(HWND window, UINT message, WPARAM wParam, LPARAM) {
  // F1 held while a menu waits: the highlighted item is chosen by a posted Enter.
  if (message == WM_ENTERIDLE && wParam == MSGF_MENU && GetKeyState(VK_F1) < 0)
    PostMessage(window, WM_KEYDOWN, VK_RETURN, 0);
  return std::nullopt;
}

TEST(Menus, F1HeldInAnOpenMenuIsSeenWhileTheMenuWaits) {
  ProgramDriver driver;
  RegisterRecorder(HelpOnF1);
  HWND window = MakeMenuWindow();
  const std::size_t mark = SeenMessages().size();
  driver.PressWith(VK_MENU, 'D').Hold(VK_F1).Release(VK_F1).Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // Opening the popup by keyboard highlights its first item, so the posted Enter chooses 100, and
  // does so once.
  EXPECT_EQ(Commands(mark, window), (std::vector<WPARAM>{100}));
  EXPECT_FALSE(SeenSince(mark, window, WM_ENTERIDLE).empty());
  // F1 went to the menu, not to the window.
  for (const Seen& seen : SeenSince(mark, window, WM_KEYDOWN)) EXPECT_NE(seen.wParam, VK_F1);
}

TEST(Menus, TheMouseChoosesAndAGreyedItemSendsNothing) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND window = MakeMenuWindow();
  const std::size_t mark = SeenMessages().size();
  driver.ChooseMenu({"&Datei", "&Grau"}).ChooseMenu({"&Datei", "&Beenden"}).Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // Both items are clicked, but only "&Beenden" may send its command.
  EXPECT_EQ(Commands(mark, window), (std::vector<WPARAM>{102}));
  EXPECT_EQ(GetMenuState(GetMenu(window), 101, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
}

TEST(Menus, KeyTextsStandRightAligned) {
  ProgramDriver driver;
  RegisterRecorder();
  MakeMenuWindow();
  RECT popup{};
  // Both start values lie on the failing side: if no ink is found, -1 is not near the right edge
  // and 10000 is not near the left.
  int rightmostInk = -1;
  int leftmostInk = 10000;
  driver.PressWith(VK_MENU, 'D')
      .Expect([&] {
        HWND menu = ProgramDriver::OpenMenu();
        ASSERT_NE(menu, nullptr);
        GetWindowRect(menu, &popup);
        // The first item's row (the highlighted one): its ink is the highlight's text colour.
        const COLORREF ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
        for (int y = popup.top + 2; y < popup.top + GetSystemMetrics(SM_CYMENU); ++y)
          for (int x = popup.left + 1; x < popup.right - 1; ++x)
            if (ProgramDriver::ScreenPixel(x, y) == ink) {
              rightmostInk = std::max(rightmostInk, x);
              leftmostInk = std::min(leftmostInk, x);
            }
      })
      .Press(VK_ESCAPE)
      .Press(VK_ESCAPE)
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // "F3" ends near the right edge; the label starts near the left.
  EXPECT_GT(rightmostInk, popup.right - 16);
  EXPECT_LT(leftmostInk, popup.left + 24);
}

TEST(Menus, ItemsChangeAndKeepTheirState) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND window = MakeMenuWindow();
  HMENU menu = GetMenu(window);
  // EnableMenuItem and CheckMenuItem return the state before the change. MakeMenuWindow had greyed
  // 101, so that is what comes back here.
  EXPECT_EQ(EnableMenuItem(menu, 101, MF_ENABLED), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(CheckMenuItem(menu, 100, MF_CHECKED), static_cast<int>(MF_UNCHECKED));
  EXPECT_EQ(GetMenuState(menu, 100, MF_BYCOMMAND), MF_CHECKED);
  // An id that no item has gives -1 instead of a state.
  EXPECT_EQ(EnableMenuItem(menu, 999, MF_GRAYED), -1);
  // By command, the new item goes in front of 102 inside "&Datei". The positions there become 100,
  // separator, 101, 150, 102, which puts 150 at 3 and 102 at 4.
  ASSERT_TRUE(InsertMenu(menu, 102, MF_BYCOMMAND | MF_STRING, 150, "System..."));
  HMENU file = GetSubMenu(menu, 0);
  EXPECT_EQ(GetMenuItemID(file, 3), 150u);
  EXPECT_EQ(GetMenuItemID(file, 4), 102u);
  std::string text;
  GetMenuString(menu, 150, text, 80, MF_BYCOMMAND);
  EXPECT_EQ(text, "System...");
  // Still two popups on the bar, so the insertion went into the submenu and not onto the bar.
  EXPECT_EQ(GetMenuItemCount(menu), 2);
  // A popup has no command id, which GetMenuItemID reports as -1.
  EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(-1));
  DrawMenuBar(window);
}

}  // namespace
