/*
 * Runs dialogs built from a small resource script and checks their focus, keys, commands and
 * results. Template turns one dialog of the script into a template, and two dialog procedures
 * record what reaches them in file-wide variables. Driver steps have to be queued before
 * RunDialogFromTemplate is called, because that call returns only when the dialog has ended; the
 * records are compared after it. The variables outlive a case, so a case that compares them
 * empties them first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/kernel/module.h"
#include "platform/kernel/resource_script.h"
#include "platform/testing/program_driver.h"
#include "platform/user/dialog_create.h"
#include "platform/user/dialog_template.h"
#include "platform/user/window_list.h"
#include "tests/user/window_test_support.h"

namespace {

// Ids 1 and 2 are IDOK and IDCANCEL, the commands that Enter and Esc give. In TestBox, WS_GROUP on
// Rot and again on the check box makes the three radio buttons one group for the arrow keys.
constexpr const char* kScript = R"(
TestBox DIALOG 10, 10, 200, 120
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE
CAPTION "Test"
BEGIN
  LTEXT "&Name:", -1, 8, 8, 40, 10
  EDITTEXT 10, 50, 6, 100, 12, ES_AUTOHSCROLL
  GROUPBOX "&Farbe", -1, 8, 24, 90, 50
  AUTORADIOBUTTON "&Rot", 21, 14, 34, 60, 10, WS_GROUP | WS_TABSTOP
  AUTORADIOBUTTON "&Grün", 22, 14, 46, 60, 10
  AUTORADIOBUTTON "&Blau", 23, 14, 58, 60, 10
  AUTOCHECKBOX "&Kompression", 30, 110, 30, 80, 10, WS_GROUP
  DEFPUSHBUTTON "OK", 1, 40, 96, 50, 14, WS_GROUP
  PUSHBUTTON "Abbruch", 2, 110, 96, 50, 14
END

BareBox DIALOG 10, 10, 100, 60
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
BEGIN
END

FieldBox DIALOG 10, 10, 200, 80
STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE
CAPTION "Felder"
BEGIN
  EDITTEXT 10, 8, 8, 60, 12
  EDITTEXT 11, 8, 24, 60, 12
  DEFPUSHBUTTON "OK", 1, 8, 56, 50, 14, WS_GROUP
  PUSHBUTTON "Abbruch", 2, 70, 56, 50, 14
  PUSHBUTTON "Anwenden", 30, 132, 56, 50, 14
END

ListBox DIALOG 10, 10, 120, 80
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
BEGIN
  LISTBOX 40, 4, 4, 100, 60, LBS_OWNERDRAWFIXED | WS_VSCROLL
END
)";

// The script is parsed on the first call and kept for the later ones. name must be a dialog of the
// script, since both results are dereferenced as they come.
DialogTemplate Template(const char* name) {
  static const ResourceScript script = ParseResourceScript(kScript);
  return *MakeDialogTemplate(*FindResource(script.dialogs, name));
}

std::vector<std::pair<UINT, WPARAM>> g_dialogMessages;
std::vector<WPARAM> g_clicked;
std::optional<int> g_endAtOnce;  // a value the dialog ends with before it shows

BOOL EndingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Ends the dialog without any input, so a case can try results that no button has, such as -1.
  if (message == WM_INITDIALOG && g_endAtOnce) {
    EndDialog(dialog, *g_endAtOnce);
    return TRUE;
  }
  // Just these kinds are kept, so a case can compare the order of measuring, starting and key
  // handling without other messages in between.
  if (message == WM_GETDLGCODE || message == WM_KEYDOWN || message == WM_MEASUREITEM ||
      message == WM_INITDIALOG)
    g_dialogMessages.emplace_back(message, wParam);
  if (message == WM_COMMAND && HIWORD(static_cast<std::uintptr_t>(lParam)) == BN_CLICKED)
    g_clicked.push_back(wParam);
  // The notification code is not looked at, so Esc ends even a dialog that has no button with the
  // id IDCANCEL.
  if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
    EndDialog(dialog, static_cast<int>(wParam));
    return TRUE;
  }
  return FALSE;
}

// What a dialog that takes its fields on EN_KILLFOCUS saw, in order, until a button ended it.
std::vector<std::string> g_fieldEvents;
// The text last read from a field. A button's event quotes it, which shows whether the field was
// committed before the command came.
std::string g_committed;
bool g_fieldDialogEnded = false;

BOOL CommittingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return TRUE;
  // Once the end is under way the log is closed; a field that loses the focus while the dialog is
  // taken down must not count as committed.
  if (message != WM_COMMAND || g_fieldDialogEnded) return FALSE;
  const int id = static_cast<int>(wParam);
  const WORD code = HIWORD(static_cast<std::uintptr_t>(lParam));
  if (code == EN_KILLFOCUS) {
    GetDlgItemText(dialog, id, g_committed, 32);
    g_fieldEvents.push_back("field " + std::to_string(id) + " committed " + g_committed);
  } else if (code == BN_CLICKED) {
    g_fieldEvents.push_back("button " + std::to_string(id) + " with " + g_committed);
    // Set before EndDialog, so that whatever this call sets off already finds the log closed.
    g_fieldDialogEnded = true;
    EndDialog(dialog, id);
  }
  return TRUE;
}

TEST(Dialogs, AButtonsCommandComesAfterTheFieldBeingTypedInIsCommitted) {
  struct Case {
    const char* what;
    std::function<void(ProgramDriver&)> act;
    int result;
    std::vector<std::string> events;
    int beeps = 0;
  };
  // For cases whose keys leave the dialog open. It ends the dialog with 0 and closes the log
  // first, so the ending adds no event of its own.
  auto endFromOutside = [](ProgramDriver& driver) {
    driver.Then([] {
      g_fieldDialogEnded = true;
      EndDialog(GetActiveWindow(), 0);
    });
  };
  const Case cases[] = {
      {"Enter",
       [](ProgramDriver& d) { d.Press(VK_RETURN); },
       IDOK,
       {"field 10 committed 42", "button 1 with 42"}},
      {"Esc",
       [](ProgramDriver& d) { d.Press(VK_ESCAPE); },
       IDCANCEL,
       {"field 10 committed 42", "button 2 with 42"}},
      {"a click on the default button",
       [](ProgramDriver& d) { d.Click(IDOK); },
       IDOK,
       {"field 10 committed 42", "button 1 with 42"}},
      {"a click on another button",
       [](ProgramDriver& d) { d.Click(30); },
       30,
       {"field 10 committed 42", "button 30 with 42"}},
      {"Tab",
       [&](ProgramDriver& d) {
         // The move from field 10 to field 11 commits the first, but no button is involved, so one
         // event is all that is expected.
         d.Press(VK_TAB).Expect([] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), 11); });
         endFromOutside(d);
       },
       0,
       {"field 10 committed 42"}},
      // No command goes, so nothing is committed: the field keeps the focus and its text.
      {"Enter while the default button is greyed",
       [&](ProgramDriver& d) {
         d.Then([] { EnableWindow(GetDlgItem(GetActiveWindow(), IDOK), FALSE); }).Press(VK_RETURN);
         endFromOutside(d);
       },
       0,
       {},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log, the driver and the owner are new for each case, so a step or event left over from
    // one cannot pass for the next one's.
    g_fieldEvents.clear();
    g_committed.clear();
    g_fieldDialogEnded = false;
    ProgramDriver driver;
    RegisterRecorder();
    HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // The field with id 10 must have the focus from the start. Each case then acts while 42 is
    // typed but not yet committed.
    driver.Expect([] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), 10); }).Type("42");
    c.act(driver);
    EXPECT_EQ(RunDialogFromTemplate(ProgramInstance(), Template("FieldBox"), owner, CommittingProc, 0),
              c.result);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
    EXPECT_EQ(g_fieldEvents, c.events);
    EXPECT_EQ(driver.Beeps(), c.beeps);
  }
}

TEST(Dialogs, DialogBoxGivesTheEndDialogValueUnchanged) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Among the values are -1, which a failed call also returns, 0, and 32767, the largest signed
  // 16-bit number.
  for (int value : {-1, 0, 7, 32767}) {
    g_endAtOnce = value;
    EXPECT_EQ(RunDialogFromTemplate(ProgramInstance(), Template("TestBox"), owner, EndingProc, 0), value);
  }
  g_endAtOnce.reset();
  // One queue serves two dialogs: the first ends on Enter, and Esc is still waiting when the
  // second opens.
  driver.Press(VK_RETURN).Press(VK_ESCAPE);
  EXPECT_EQ(RunDialogFromTemplate(ProgramInstance(), Template("TestBox"), owner, EndingProc, 0), IDOK);
  EXPECT_EQ(RunDialogFromTemplate(ProgramInstance(), Template("TestBox"), owner, EndingProc, 0), IDCANCEL);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(Dialogs, AltF4ClosesTheDialogWhileAControlHasTheFocus) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  driver.Expect([] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), 10); }).PressWith(VK_MENU, VK_F4);
  // The key has to close the dialog as Esc would, with IDCANCEL, and must not reach the owner,
  // which is checked to be still there.
  EXPECT_EQ(RunDialogFromTemplate(ProgramInstance(), Template("TestBox"), owner, EndingProc, 0), IDCANCEL);
  EXPECT_TRUE(IsWindow(owner));
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(Dialogs, ANameWithoutATemplateFailsAndShowsNothing) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Counted once the owner exists, so a higher number afterwards could only be a dialog left
  // behind.
  const std::size_t windows = TopLevelWindows().size();
  // The modal call reports failure as -1 and the modeless one as null. Neither may leave the owner
  // disabled.
  EXPECT_EQ(DialogBox(ProgramInstance(), "SystemInfoBox", owner, EndingProc), -1);
  EXPECT_EQ(CreateDialog(ProgramInstance(), "SystemInfoBox", owner, EndingProc), nullptr);
  EXPECT_EQ(TopLevelWindows().size(), windows);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST(Dialogs, TheOwnerIsDisabledWhileAModalDialogRuns) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  driver
      .Expect([&] {
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_EQ(ProgramDriver::Text(GetActiveWindow()), "Test");
      })
      .Click(2);
  EXPECT_EQ(RunDialogFromTemplate(ProgramInstance(), Template("TestBox"), owner, EndingProc, 0), IDCANCEL);
  // The owner must be enabled and active again once the call returns; otherwise the user would be
  // left without a window that takes input.
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(Dialogs, TheKeyboardMovesThroughTheControls) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  g_clicked.clear();
  std::vector<int> focus;
  // Runs as a driver step while the dialog is up, since the focus at each stage cannot be asked
  // for afterwards.
  auto noteFocus = [&] { focus.push_back(GetDlgCtrlID(GetFocus())); };
  std::string name;
  UINT red = 0, green = 0, blue = 0, packed = 0;
  driver.Then(noteFocus)
      .Type("Müller")
      .Press(VK_TAB)
      .Then(noteFocus)  // into the group: its first button
      .Press(VK_DOWN)
      .Then(noteFocus)  // arrows move within it and check
      .Press(VK_DOWN)
      .Press(VK_UP)
      .Then(noteFocus)
      .Press(VK_TAB)
      .Then(noteFocus)  // the check box
      .Press(VK_SPACE)  // checks it
      .PressWith(VK_SHIFT, VK_TAB)
      .Then(noteFocus)  // back into the group: at its checked button
      .PressWith(VK_MENU, 'K')
      .Then(noteFocus)  // Alt+mnemonic clicks it again
      .PressWith(VK_MENU, 'N')
      .Then(noteFocus)  // a label's mnemonic: the control after it
      .Press(VK_TAB)
      .Then(noteFocus)  // Tab too comes into the group at its checked button
      .Type("b")
      .Then(noteFocus)  // a mnemonic alone, outside an edit field
      .Then([&] {
        // Read before Enter ends the dialog, because its controls can no longer be asked once it
        // is gone.
        HWND dialog = GetActiveWindow();
        GetDlgItemText(dialog, 10, name, 129);
        red = IsDlgButtonChecked(dialog, 21);
        green = IsDlgButtonChecked(dialog, 22);
        blue = IsDlgButtonChecked(dialog, 23);
        packed = IsDlgButtonChecked(dialog, 30);
      })
      .Press(VK_RETURN);  // the default button
  EXPECT_EQ(RunDialogFromTemplate(ProgramInstance(), Template("TestBox"), owner, EndingProc, 0), IDOK);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // In order: field 10, Tab to Rot (21), Down to Grün (22), Down and Up back to 22, Tab to the
  // check box (30), Shift+Tab to 22, Alt+K to 30, Alt+N to 10, Tab to 22 and b to Blau (23).
  EXPECT_EQ(focus, (std::vector<int>{10, 21, 22, 22, 30, 22, 30, 10, 22, 23}));
  EXPECT_EQ(name, "Müller");
  // Space turned the check box on and Alt+K turned it off again, so it ends at 0, and Blau is the
  // one radio button left checked.
  EXPECT_EQ(std::vector<UINT>({red, green, blue, packed}), std::vector<UINT>({0, 0, 1, 0}));
  // Each radio button reached by an arrow or mnemonic, and each click of the check box, told the
  // dialog.
  EXPECT_EQ(g_clicked, (std::vector<WPARAM>{22, 23, 22, 30, 30, 23, IDOK}));
}

TEST(Dialogs, AControlLessDialogKeepsTheFocusAndGetsItsKeys) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  g_dialogMessages.clear();
  driver.Expect([] { EXPECT_EQ(GetFocus(), GetActiveWindow()); })
      .Press(VK_LEFT)
      .Press(VK_NEXT)
      .Press(VK_ESCAPE);
  // Esc gives IDCANCEL though the dialog has no control 2.
  EXPECT_EQ(RunDialogFromTemplate(ProgramInstance(), Template("BareBox"), owner, EndingProc, 0), IDCANCEL);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  std::vector<std::pair<UINT, WPARAM>> keys;
  // The log also holds WM_INITDIALOG, which is no part of the key sequence.
  for (const auto& entry : g_dialogMessages)
    if (entry.first == WM_KEYDOWN || entry.first == WM_GETDLGCODE) keys.push_back(entry);
  // Each key is first asked about with WM_GETDLGCODE and then delivered as WM_KEYDOWN. Esc stops
  // after the question, since it is turned into the IDCANCEL command.
  EXPECT_EQ(keys, (std::vector<std::pair<UINT, WPARAM>>{{WM_GETDLGCODE, VK_LEFT},
                                                        {WM_KEYDOWN, VK_LEFT},
                                                        {WM_GETDLGCODE, VK_NEXT},
                                                        {WM_KEYDOWN, VK_NEXT},
                                                        {WM_GETDLGCODE, VK_ESCAPE}}));
}

TEST(Dialogs, AnOwnerDrawnListIsMeasuredBeforeTheDialogStarts) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND owner = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  g_dialogMessages.clear();
  // A modeless dialog: the call returns as soon as the window is made, so the log can be read
  // while the dialog still exists.
  HWND dialog = CreateDialogFromTemplate(ProgramInstance(), Template("ListBox"), owner, EndingProc, 0);
  ASSERT_NE(dialog, nullptr);
  ASSERT_GE(g_dialogMessages.size(), 2u);
  EXPECT_EQ(g_dialogMessages[0], (std::pair<UINT, WPARAM>{WM_MEASUREITEM, 40}));
  EXPECT_EQ(g_dialogMessages[1].first, static_cast<UINT>(WM_INITDIALOG));
  // Controls stand where their dialog units put them.
  RECT expected{4, 4, 104, 64};
  MapDialogRect(dialog, &expected);
  RECT list;
  GetWindowRect(GetDlgItem(dialog, 40), &list);
  POINT corner{list.left, list.top};
  ScreenToClient(dialog, &corner);
  EXPECT_EQ(corner.x, expected.left);
  EXPECT_EQ(corner.y, expected.top);
  EXPECT_EQ(list.right - list.left, expected.right - expected.left);
  // A modeless dialog takes only its own messages.
  MSG other{owner, WM_KEYDOWN, VK_TAB, 0, 0, {}};
  EXPECT_FALSE(IsDialogMessage(dialog, &other));
  MSG own{GetDlgItem(dialog, 40), WM_KEYDOWN, VK_DOWN, 0, 0, {}};
  EXPECT_TRUE(IsDialogMessage(dialog, &own));
  // No button was pressed to end this dialog, so the case removes it itself.
  DestroyWindow(dialog);
}

}  // namespace
