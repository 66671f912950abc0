/*
 * Drives child controls of a recording parent window and checks both their state and what they
 * tell the parent. NoteParent, which the fixture installs as the parent's handler, stores
 * commands, scroll messages and draw requests in file-wide vectors that SetUp empties for each
 * case. A case with input makes its controls, queues driver steps ending in PostQuitMessage and
 * calls RunLoop, which returns once that last step has run; only then are state and notices
 * compared. Cases without input send messages directly or drain the queue.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/gdi.h"
#include "platform/testing/program_driver.h"
#include "tests/user/window_test_support.h"

namespace {

// A command or scroll message taken apart in the 16-bit layout, where lParam packs two words. For
// WM_COMMAND, wParam is the control's id and code the notification; for a scroll message, wParam
// is the scroll code, code the bar's window word and position the thumb's place.
struct Notice {
  UINT message;
  WPARAM wParam;
  WORD code;       // HIWORD(lParam)
  SHORT position;  // LOWORD(lParam), signed
};
std::vector<Notice> g_notices;
std::vector<DRAWITEMSTRUCT> g_drawn;
std::vector<COLORREF> g_drawBackground;

std::optional<LRESULT> NoteParent(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND || message == WM_HSCROLL || message == WM_VSCROLL)
    g_notices.push_back(Notice{message, wParam, HIWORD(static_cast<std::uintptr_t>(lParam)),
                               static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)))});
  if (message == WM_DRAWITEM) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // Copied now, and the colour read now, because the struct and its DC hold only while this
    // message is being handled. Both vectors grow together, so an index into one fits the other.
    g_drawn.push_back(*item);
    g_drawBackground.push_back(GetBkColor(item->hDC));
    return TRUE;
  }
  if (message == WM_MEASUREITEM) {
    // Makes each measured item 20 pixels high, so the second item of an owner-drawn list starts at
    // 20.
    reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 20;
    return TRUE;
  }
  return std::nullopt;
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_notices.clear();
    g_drawn.clear();
    g_drawBackground.clear();
    RegisterRecorder(NoteParent);
    parent_ = MakeRecorder(WS_POPUP | WS_VISIBLE, RECT{0, 0, 600, 400});
  }

  // place holds edges, but CreateWindow wants a size: RECT{10, 10, 150, 30} becomes 140 by 20 at
  // (10, 10). For a child window the menu argument carries the control's id.
  HWND Make(const char* className, const char* text, DWORD style, RECT place, int id) {
    return CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, parent_,
                        reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
  }

  // Keeps repeats and the order of arrival, so a case can compare a whole sequence or count one
  // code in it.
  std::vector<WORD> Codes(WPARAM id) const {
    std::vector<WORD> codes;
    for (const Notice& notice : g_notices)
      if (notice.message == WM_COMMAND && notice.wParam == id) codes.push_back(notice.code);
    return codes;
  }

  // GetWindowRect gives screen coordinates, so the result can go to the driver's mouse steps
  // without conversion.
  static POINT Center(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  static std::string TextOf(HWND window) { return ProgramDriver::Text(window); }

  ProgramDriver driver_;
  HWND parent_ = nullptr;
};

// WS_GROUP on the first radio button opens a group and WS_GROUP on the group box closes it, so
// checking the second button must uncheck the first. The push button lies within the group box's
// rectangle and must still get its click.
TEST_F(ControlsTest, ButtonsClickAndCheckThemselves) {
  HWND check = Make("BUTTON", "&Prüfen", BS_AUTOCHECKBOX, RECT{10, 10, 150, 30}, 1);
  HWND first = Make("BUTTON", "Eins", BS_AUTORADIOBUTTON | WS_GROUP, RECT{10, 40, 150, 60}, 2);
  HWND second = Make("BUTTON", "Zwei", BS_AUTORADIOBUTTON, RECT{10, 70, 150, 90}, 3);
  HWND group = Make("BUTTON", "Gruppe", BS_GROUPBOX | WS_GROUP, RECT{200, 10, 400, 200}, 4);
  HWND inside = Make("BUTTON", "Innen", BS_PUSHBUTTON, RECT{250, 80, 350, 110}, 5);
  driver_.ClickAt(Center(check))
      .ClickAt(Center(first))
      .ClickAt(Center(second))
      .ClickAt(POINT{Center(inside).x, Center(inside).y})
      .ClickAt(POINT{220, 150})  // the group box's inside: nothing there takes the click
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(SendMessage(first, BM_GETCHECK, 0, 0), 0);
  EXPECT_EQ(SendMessage(second, BM_GETCHECK, 0, 0), 1);
  std::vector<WPARAM> clicked;
  for (const Notice& notice : g_notices)
    if (notice.message == WM_COMMAND && notice.code == BN_CLICKED) clicked.push_back(notice.wParam);
  // The point (220, 150) is inside the group box but outside the push button, which spans 250 to
  // 350 and 80 to 110. Id 4 must therefore be missing here.
  EXPECT_EQ(clicked, (std::vector<WPARAM>{1, 2, 3, 5}));
  (void)group;
}

TEST_F(ControlsTest, ARenamedOwnerDrawnButtonIsDrawnOnTheWindowColour) {
  HWND label = Make("BUTTON", "mm", BS_OWNERDRAW, RECT{10, 10, 60, 30}, 7);
  UpdateWindow(label);
  // The button has been drawn once by now; emptying the log leaves only drawing caused by the new
  // text.
  g_drawn.clear();
  SetWindowText(label, "inch");
  Drain();
  ASSERT_FALSE(g_drawn.empty());
  EXPECT_EQ(g_drawn.back().CtlType, ODT_BUTTON);
  EXPECT_EQ(g_drawn.back().CtlID, 7u);
  EXPECT_EQ(g_drawn.back().hwndItem, label);
  // rcItem is relative to the button itself, so its right edge is the width, 60 - 10 = 50.
  EXPECT_EQ(g_drawn.back().rcItem.right, 50);
  EXPECT_EQ(g_drawBackground.back(), GetSysColor(COLOR_WINDOW));
  driver_.ClickAt(Center(label)).Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_EQ(Codes(7), (std::vector<WORD>{BN_CLICKED}));
}

TEST_F(ControlsTest, AnEditFieldTypesSelectsAndDeletes) {
  HWND edit = Make("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, RECT{10, 10, 210, 32}, 10);
  SetFocus(edit);
  struct Case {
    const char* what;
    std::function<void(ProgramDriver&)> keys;
    const char* text;
  } cases[] = {
      {"typing", [](ProgramDriver& d) { d.Type("Größe"); }, "Größe"},
      {"Backspace", [](ProgramDriver& d) { d.Press(VK_BACK); }, "Größ"},
      {"Home, Delete", [](ProgramDriver& d) { d.Press(VK_HOME).Press(VK_DELETE); }, "röß"},
      {"Shift+End replaced", [](ProgramDriver& d) { d.PressWith(VK_SHIFT, VK_END).Type("ad"); }, "ad"},
      {"Left, typing", [](ProgramDriver& d) { d.Press(VK_LEFT).Type("X"); }, "aXd"},
  };
  // The cases form one chain, so their order matters: each starts from the text and caret that the
  // one before left. After Home and Delete the caret stands before röß, so Shift+End selects all
  // of it and ad replaces it; Left then puts the caret between a and d.
  for (const Case& c : cases) {
    c.keys(driver_);
    driver_.Then([] { PostQuitMessage(0); });
    RunLoop();
    EXPECT_EQ(TextOf(edit), c.text) << c.what;
  }
  const std::vector<WORD> codes = Codes(10);
  // Five letters of Größe, one Backspace, one Delete, two letters of ad and one X make ten. Typing
  // a over the selection counts as one change, not as a deletion and an insertion.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 10);
  // Typing marks the text as the user's; a text the program sets is not.
  EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
  SetWindowText(edit, "aXd");
  EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
  SendMessage(edit, EM_SETMODIFY, TRUE, 0);
  EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
  // EM_SETSEL over everything, as the file dialogs select the name field.
  SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
  // The end 0xFFFF is cut to the length of the text, so aXd gives 0 to 3.
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELONG(0, 3));
  // All of aXd is still selected, so B replaces it. Bild then fills the limit of 4, and the
  // exclamation mark is refused with one beep and EN_MAXTEXT.
  SendMessage(edit, EM_LIMITTEXT, 4, 0);
  driver_.Type("Bild!").Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_EQ(TextOf(edit), "Bild");
  EXPECT_EQ(driver_.Beeps(), 1);
  const std::vector<WORD> limited = Codes(10);
  EXPECT_NE(std::find(limited.begin(), limited.end(), EN_MAXTEXT), limited.end());
}

TEST_F(ControlsTest, ARightAlignedFieldShowsItsTextAtTheRight) {
  HWND left = Make("EDIT", "42", ES_LEFT, RECT{10, 10, 210, 30}, 1);
  HWND right = Make("EDIT", "42", ES_RIGHT, RECT{10, 40, 210, 60}, 2);
  Drain();
  auto inkSpan = [](HWND field) {
    // Both starting values lie outside the 200 columns scanned. A field without ink keeps them and
    // fails the checks below, since 1000 is not under 6 and -1 is not over 190.
    int first = 1000, last = -1;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 200; ++x)
        if (ProgramDriver::ClientPixel(field, x, y) == GetSysColor(COLOR_WINDOWTEXT)) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return std::pair<int, int>{first, last};
  };
  const auto [leftFirst, leftLast] = inkSpan(left);
  const auto [rightFirst, rightLast] = inkSpan(right);
  EXPECT_LT(leftFirst, 6);
  EXPECT_GT(rightLast, 190);
  // The same digits take the same width wherever they stand; only their place may differ.
  EXPECT_EQ(leftLast - leftFirst, rightLast - rightFirst);
}

TEST_F(ControlsTest, AStaticShowsItsWholeTextHoweverLong) {
  // Twelve lines of about 40 characters: a help topic is as long, and far beyond 255 characters.
  std::string text;
  for (int i = 1; i <= 12; ++i) text += "Zeile " + std::to_string(i) + " mit etwas mehr Text darin\n";
  HWND label = Make("STATIC", text.c_str(), SS_LEFT, RECT{10, 10, 590, 390}, 30);
  Drain();
  // The line height is measured in the system font, so the bands below hold only while the label
  // draws its text in that font.
  HDC dc = GetDC(label);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  ReleaseDC(label, dc);
  int lowestInk = -1;
  // Rows are scanned from top to bottom, so the last assignment leaves the lowest row that has
  // ink.
  for (int y = 0; y < 380; ++y)
    for (int x = 0; x < 580; ++x)
      if (ProgramDriver::ClientPixel(label, x, y) == GetSysColor(COLOR_WINDOWTEXT)) lowestInk = y;
  // The twelfth line stands in the twelfth band of line height.
  EXPECT_GE(lowestInk, 11 * metrics.tmHeight);
  // With a line height of 16, for example, the lowest ink has to lie in rows 176 to 191. Less
  // means lines were cut off, more means the text wrapped or was spaced differently.
  EXPECT_LT(lowestInk, 12 * metrics.tmHeight);
}

TEST_F(ControlsTest, AListBoxSortsFindsAndFollowsTheKeys) {
  HWND list = Make("LISTBOX", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, RECT{10, 10, 160, 110}, 20);
  // LBS_SORT puts each text in its place as it is added. The expected order ignores case, so Apfel
  // comes before birne, and sets the bracketed names after the letters.
  for (const char* name : {"zebra.pdf", "Apfel.pdf", "[..]", "birne.bmp", "[-c-]"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  std::vector<std::string> order;
  for (int i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
    std::string text;
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text));
    order.push_back(text);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Apfel.pdf", "birne.bmp", "zebra.pdf", "[-c-]", "[..]"}));
  // Prefixes ignoring case, searched from after the start item round to it.
  EXPECT_EQ(SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("BIR")), 1);
  // With start 1 the search looks at items 2, 3, 4 and 0 first and comes to birne.bmp at 1 last.
  EXPECT_EQ(SendMessage(list, LB_FINDSTRING, 1, reinterpret_cast<LPARAM>("b")), 1);
  EXPECT_EQ(SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("[..]")), 4);
  EXPECT_EQ(SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("kiwi")),
            LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("zeb")), 2);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
  SetFocus(list);
  // The list starts without a selection. Down and End each move it, and the letter a then goes
  // from the last item round to Apfel.pdf at 0.
  driver_.Press(VK_DOWN).Press(VK_END).Type("a").Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);
  // One change for each of the three keys. The selections made earlier by LB_SELECTSTRING and
  // LB_SETCURSEL add none, because only the user's choices are reported.
  EXPECT_EQ(Codes(20), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));
  RECT item;
  SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &at);
  driver_.DoubleClickAt(at).Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  // The double click also moves the selection from 0 to 1, so only the last code is compared.
  EXPECT_EQ(Codes(20).back(), LBN_DBLCLK);
}

TEST_F(ControlsTest, AListShowsItsScrollBarOnlyWhenTheItemsDoNotFit) {
  HWND list = Make("LISTBOX", "", WS_BORDER | WS_VSCROLL, RECT{10, 10, 160, 110}, 21);
  // The style bit tells whether the bar is shown. Though asked for at creation, it is off while
  // the items fit, comes on with 30 items and goes off again when the list is emptied.
  EXPECT_FALSE(WindowStyle(list) & WS_VSCROLL);
  for (int i = 0; i < 30; ++i)
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(i).c_str()));
  EXPECT_TRUE(WindowStyle(list) & WS_VSCROLL);
  SendMessage(list, LB_SETCURSEL, 29, 0);
  // Selecting the last of 30 items must scroll it into view, which moves the first visible item
  // past 20.
  EXPECT_GT(SendMessage(list, LB_GETTOPINDEX, 0, 0), 20);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_FALSE(WindowStyle(list) & WS_VSCROLL);
}

TEST_F(ControlsTest, AnOwnerDrawnListKeepsDataInsteadOfTexts) {
  HWND list = Make("LISTBOX", "", WS_BORDER | LBS_OWNERDRAWFIXED, RECT{10, 10, 210, 110}, 30);
  // An owner-drawn list without strings keeps lParam itself as the item's data. These numbers are
  // not addresses of texts, so a list that read them as such would fail here.
  for (std::uintptr_t data : {0x1111u, 0x2222u})
    SendMessage(list, LB_ADDSTRING, 0, static_cast<LPARAM>(data));
  EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 1, 0), 0x2222);
  SendMessage(list, LB_SETCURSEL, 1, 0);
  // Emptied just before the paint is forced, so the log holds one request for each of the two
  // items, in item order.
  g_drawn.clear();
  UpdateWindow(list);
  ASSERT_EQ(g_drawn.size(), 2u);
  EXPECT_EQ(g_drawn[1].CtlType, ODT_LISTBOX);
  EXPECT_EQ(g_drawn[1].itemID, 1u);
  EXPECT_EQ(g_drawn[1].itemData, 0x2222u);
  EXPECT_EQ(g_drawn[1].itemState & ODS_SELECTED, ODS_SELECTED);
  // The item height came from WM_MEASUREITEM.
  EXPECT_EQ(g_drawn[1].rcItem.top, 20);
}

TEST_F(ControlsTest, AComboBoxDropsItsListAndTakesTheChoice) {
  HWND combo = Make("COMBOBOX", "", CBS_DROPDOWNLIST, RECT{10, 10, 210, 150}, 40);
  for (const char* format : {"NORVA PDF", "OS/2 PM (BMP)", "Windows (DIB)"})
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(format));
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  RECT field;
  GetWindowRect(combo, &field);
  EXPECT_LT(field.bottom - field.top, 40);  // the dropped list is not part of the field
  SetFocus(combo);
  // The selection starts at 0 and Down makes it 1 while the list is closed. The first drop takes
  // Down and Return to 2; in the second, Up moves the mark but Escape leaves 2 in place. That
  // gives two changes and two drops.
  driver_
      .Press(VK_DOWN)  // closed, the arrows choose
      .ClickAt(Center(combo))
      .Expect([&] {
        HWND list = ProgramDriver::OpenMenu();
        EXPECT_EQ(list, nullptr);  // a dropped list is no menu
      })
      .Then([] {})
      .Press(VK_DOWN)
      .Press(VK_RETURN)
      .ClickAt(Center(combo))
      .Press(VK_UP)
      .Press(VK_ESCAPE)  // closes without taking
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
  std::string text;
  SendMessage(combo, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(&text));
  EXPECT_EQ(text, "Windows (DIB)");
  const std::vector<WORD> codes = Codes(40);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELCHANGE), 2);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_DROPDOWN), 2);
}

// Closed, a letter chooses the next item that begins with it, round the end, as the list does;
// a letter no item begins with changes nothing.
TEST_F(ControlsTest, AClosedComboBoxChoosesByTheFirstLetter) {
  HWND combo = Make("COMBOBOX", "", CBS_DROPDOWNLIST, RECT{10, 10, 210, 150}, 41);
  for (const char* format : {"PCX", "PDF", "TGA", "TIFF"})
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(format));
  SendMessage(combo, CB_SETCURSEL, 3, 0);
  SetFocus(combo);
  std::vector<LRESULT> chosen;
  // Queued between the letters, so it notes the selection as each letter left it, not just the
  // final one.
  const auto look = [&] { chosen.push_back(SendMessage(combo, CB_GETCURSEL, 0, 0)); };
  driver_.Type("p").Then(look).Type("p").Then(look).Type("p").Then(look).Type("x").Then(look).Then(
      [] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  // From TIFF at 3, p goes round the end to PCX at 0, the next p on to PDF at 1, and the third
  // round again to 0. No item begins with x, so the last look repeats 0 and only three changes are
  // reported.
  EXPECT_EQ(chosen, (std::vector<LRESULT>{0, 1, 0, 0}));
  const std::vector<WORD> codes = Codes(41);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELCHANGE), 3);
}

TEST_F(ControlsTest, AScrollBarReportsLinesAndTheDraggedThumb) {
  HWND bar = Make("SCROLLBAR", "", SBS_HORZ | WS_TABSTOP, RECT{10, 10, 210, 27}, 50);
  // The range has negative positions, which is why Notice keeps the position signed: -3 arrives as
  // the word 0xFFFD.
  SetScrollRange(bar, SB_CTL, -3, 3, TRUE);
  SetScrollPos(bar, SB_CTL, 0, TRUE);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
  RECT r;
  GetWindowRect(bar, &r);
  const int mid = (r.top + r.bottom) / 2;
  // Position 0 is the middle of -3 to 3, so the thumb stands at the bar's centre and the drag can
  // take hold of it there.
  const int center = (r.left + r.right) / 2;
  driver_
      .ClickAt(POINT{r.right - 5, mid})                    // the right arrow
      .DragAt(POINT{center, mid}, POINT{r.left + 5, mid})  // the thumb, all the way left
      .Press(VK_RIGHT)
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  const WORD word = WindowWord(bar);
  std::vector<std::pair<WPARAM, SHORT>> scrolls;
  for (const Notice& notice : g_notices)
    if (notice.message == WM_HSCROLL) {
      // The high word of lParam names the bar that sent the message.
      EXPECT_EQ(notice.code, word);
      // Only the thumb codes carry a position; for the others 0 is put in, so the comparisons do
      // not depend on that word.
      scrolls.emplace_back(notice.wParam, notice.wParam == SB_THUMBTRACK || notice.wParam == SB_THUMBPOSITION
                                              ? notice.position
                                              : 0);
    }
  // How many SB_THUMBTRACK notices come depends on the moves the drag makes. Only the first two
  // and the last five entries are compared, and this check keeps both within range.
  ASSERT_GE(scrolls.size(), 6u);
  EXPECT_EQ(scrolls[0], (std::pair<WPARAM, SHORT>{SB_LINEDOWN, 0}));
  EXPECT_EQ(scrolls[1], (std::pair<WPARAM, SHORT>{SB_ENDSCROLL, 0}));
  // The thumb went left through the negative positions to the range's start.
  const std::vector<std::pair<WPARAM, SHORT>> last(scrolls.end() - 5, scrolls.end());
  EXPECT_EQ(last, (std::vector<std::pair<WPARAM, SHORT>>{{SB_THUMBTRACK, -3},
                                                         {SB_THUMBPOSITION, -3},
                                                         {SB_ENDSCROLL, 0},
                                                         {SB_LINEDOWN, 0},
                                                         {SB_ENDSCROLL, 0}}));
  // A bar only reports: its position is still the program's.
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
}

}  // namespace
