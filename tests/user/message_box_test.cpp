/*
 * Runs message boxes against a scripted user and checks their text, focus, return value and effect
 * on the owner window. The script is queued before MessageBox is called, since that call returns
 * only once the box has been answered. Without a desktop no script is used, and the default button
 * supplies the answer.
 */
#include <gtest/gtest.h>

#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "tests/user/window_test_support.h"

namespace {

TEST(MessageBoxes, AreModalWindowsAnsweredByTheirButtons) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  std::vector<std::string> buttons;
  driver
      .Expect([&] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "Soll Sie gesichert werden?\nJa oder nein.");
        EXPECT_EQ(ProgramDriver::Text(GetActiveWindow()), "Quillon für Windows");
        EXPECT_FALSE(IsWindowEnabled(owner));
        for (int id : {IDYES, IDNO, IDCANCEL}) buttons.push_back(ProgramDriver::ControlText(id));
        // The first button is the default one and has the focus.
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDYES);
      })
      .Answer(IDNO);
  EXPECT_EQ(MessageBox(owner, "Soll Sie gesichert werden?\nJa oder nein.", "Quillon für Windows",
                       MB_YESNOCANCEL | MB_ICONQUESTION),
            IDNO);
  EXPECT_EQ(buttons, (std::vector<std::string>{"&Ja", "&Nein", "Abbrechen"}));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(MessageBoxes, TheKeysAnswerAsTheBoxAllows) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  struct Case {
    UINT style;
    std::function<void(ProgramDriver&)> keys;
    int answer;
  } cases[] = {
      {MB_OK | MB_ICONINFORMATION, [](ProgramDriver& d) { d.Press(VK_ESCAPE); }, IDOK},
      {MB_YESNOCANCEL, [](ProgramDriver& d) { d.Press(VK_ESCAPE); }, IDCANCEL},
      // Esc does nothing in a box without Cancel; Enter then takes the default button.
      {MB_YESNO | MB_DEFBUTTON2, [](ProgramDriver& d) { d.Press(VK_ESCAPE).Press(VK_RETURN); }, IDNO},
      {MB_YESNO, [](ProgramDriver& d) { d.Type("n"); }, IDNO},
      {MB_YESNO, [](ProgramDriver& d) { d.PressWith(VK_MENU, 'J'); }, IDYES},
      {MB_YESNO, [](ProgramDriver& d) { d.Press(VK_TAB).Press(VK_SPACE); }, IDNO},
  };
  for (const Case& c : cases) {
    // All cases share one driver, so each box must use up its own keys; a key left over would
    // answer the next box.
    c.keys(driver);
    EXPECT_EQ(MessageBox(owner, "Text", "Caption", c.style), c.answer) << std::hex << c.style;
  }
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(MessageBoxes, WithoutADesktopTheDefaultButtonAnswers) {
  ASSERT_FALSE(DesktopIsOpen());
  // MB_DEFBUTTON3 picks the third of Yes, No and Cancel, hence IDCANCEL; with no such flag the
  // first button, Yes, is the default.
  EXPECT_EQ(MessageBox(nullptr, "Text", "Caption", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
  EXPECT_EQ(MessageBox(nullptr, "Text", "Caption", MB_YESNO), IDYES);
}

}  // namespace
