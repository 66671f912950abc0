// Every modal loop of the window layer runs on the one modal loop: the script takes its turns
// inside it, and a WM_QUIT posted while it runs ends it and reaches the loop outside.
#include <gtest/gtest.h>

#include <functional>

#include "platform/kernel/module.h"
#include "platform/kernel/resource_script.h"
#include "platform/testing/program_driver.h"
#include "platform/user/dialog_create.h"
#include "platform/user/dialog_template.h"
#include "tests/user/window_test_support.h"

namespace {

constexpr WPARAM kOpenDialog = 100;
constexpr WPARAM kOpenMessageBox = 101;
constexpr int kExitCode = 7;

constexpr const char* kScript = R"(
QuitBox DIALOG 10, 10, 120, 60
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE
CAPTION "Quit"
BEGIN
  DEFPUSHBUTTON "OK", 1, 35, 30, 50, 14
END
)";

constexpr const char* kMenuScript = R"(
LoopMenu MENU
BEGIN
  POPUP "&Datei"
  BEGIN
    MENUITEM "&Neu", 1
  END
END
)";

std::optional<int> g_answer;  // what the dialog or message box gave back

BOOL PlainProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

std::optional<LRESULT> OpenOnCommand(HWND window, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return std::nullopt;
  if (wParam == kOpenDialog) {
    static const ResourceScript script = ParseResourceScript(kScript);
    g_answer = RunDialogFromTemplate(nullptr, *MakeDialogTemplate(*FindResource(script.dialogs, "QuitBox")),
                                     window, PlainProc, 0);
  } else if (wParam == kOpenMessageBox) {
    g_answer = MessageBox(window, "Weiter?", "Frage", MB_OKCANCEL);
  }
  return 0;
}

struct Case {
  const char* name;
  // Adds the steps that enter the loop.
  std::function<void(ProgramDriver&, HWND window, HWND combo)> enter;
  // Inside the loop: it is the loop that runs.
  std::function<void(HWND window, HWND combo)> inside;
  // Once the outer loop has its WM_QUIT: the loop left nothing behind.
  std::function<void(HWND window, HWND combo)> after;
};

TEST(ModalLoops, AQuitPostedInsideEveryModalLoopEndsItAndTheLoopOutside) {
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const int captionY = 100 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  const int minimizeX = 500 - frame - GetSystemMetrics(SM_CXSIZE) - GetSystemMetrics(SM_CXSIZE) / 2;
  auto noCapture = [](HWND, HWND) { EXPECT_EQ(GetCapture(), nullptr); };
  auto hasCapture = [](HWND window, HWND) { EXPECT_EQ(GetCapture(), window); };
  const Case cases[] = {
      {"a dialog box",
       [](ProgramDriver& d, HWND window, HWND) {
         d.Then([window] { PostMessage(window, WM_COMMAND, kOpenDialog, 0); });
       },
       [](HWND window, HWND) {
         EXPECT_EQ(ProgramDriver::Text(GetActiveWindow()), "Quit");
         EXPECT_FALSE(IsWindowEnabled(window));
       },
       [](HWND window, HWND) {
         EXPECT_EQ(g_answer, -1);  // it never ended
         EXPECT_EQ(ProgramDriver::TopLevelWindow("Quit"), nullptr);
         EXPECT_TRUE(IsWindowEnabled(window));
       }},
      {"a message box",
       [](ProgramDriver& d, HWND window, HWND) {
         d.Then([window] { PostMessage(window, WM_COMMAND, kOpenMessageBox, 0); });
       },
       [](HWND, HWND) { EXPECT_EQ(ProgramDriver::MessageBoxText(), "Weiter?"); },
       [](HWND, HWND) {
         EXPECT_EQ(g_answer, 0);  // no button was pressed
         EXPECT_EQ(ProgramDriver::MessageBoxText(), "");
       }},
      {"the menu", [](ProgramDriver& d, HWND, HWND) { d.PressWith(VK_MENU, 'D'); },
       [](HWND, HWND) { EXPECT_NE(ProgramDriver::OpenMenu(), nullptr); },
       [](HWND, HWND) {
         EXPECT_EQ(ProgramDriver::OpenMenu(), nullptr);
         EXPECT_EQ(GetCapture(), nullptr);
       }},
      {"moving the window",
       [=](ProgramDriver& d, HWND, HWND) {
         d.PressAt(POINT{300, captionY});
       },
       hasCapture,
       [=](HWND window, HWND combo) {
         noCapture(window, combo);
         RECT r;
         GetWindowRect(window, &r);
         EXPECT_EQ(r.left, 100);
       }},
      {"sizing the window",
       [](ProgramDriver& d, HWND, HWND) {
         d.PressAt(POINT{499, 250});
       },
       hasCapture, noCapture},
      {"a caption button",
       [=](ProgramDriver& d, HWND, HWND) {
         // The mouse stays on the button, where a release would press it.
         d.PressAt(POINT{minimizeX, captionY}).MoveTo(POINT{minimizeX + 1, captionY});
       },
       hasCapture,
       [=](HWND window, HWND combo) {
         noCapture(window, combo);
         EXPECT_FALSE(IsIconic(window));  // a quit is no release on the button
       }},
      {"a scroll bar",
       [](ProgramDriver& d, HWND window, HWND) {
         POINT corner{0, 0};
         ClientToScreen(window, &corner);
         RECT client;
         GetClientRect(window, &client);
         d.PressAt(POINT{corner.x + client.right + 5, corner.y + 5});  // the vertical bar's upper arrow
       },
       hasCapture, noCapture},
      {"a combo box's list",
       [](ProgramDriver& d, HWND, HWND combo) {
         RECT r;
         GetWindowRect(combo, &r);
         d.ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
       },
       [](HWND, HWND combo) { EXPECT_EQ(GetCapture(), combo); },
       [](HWND, HWND combo) {
         EXPECT_EQ(GetCapture(), nullptr);
         EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_answer.reset();
    ProgramDriver driver;
    RegisterRecorder(OpenOnCommand);
    SetModuleResourceScript(kMenuScript, "");
    HMENU menu = LoadMenu(ProgramInstance(), "LoopMenu");
    HWND window = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400}, nullptr, menu);
    SetScrollRange(window, SB_VERT, 0, 10, FALSE);
    HWND combo = CreateWindow("COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 10, 200, 100,
                              window, reinterpret_cast<HMENU>(40), nullptr, nullptr);
    for (const char* item : {"Grau", "Farbe"})
      SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    c.enter(driver, window, combo);
    driver.Expect([&] { c.inside(window, combo); }).Then([] { PostQuitMessage(kExitCode); });
    MSG message;
    while (GetMessage(&message, nullptr, 0, 0)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
    // Had the loop swallowed the quit, the script would have run out while it waits.
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
    EXPECT_FALSE(TaskEnded());
    EXPECT_EQ(message.wParam, static_cast<WPARAM>(kExitCode));
    c.after(window, combo);
  }
}

}  // namespace
