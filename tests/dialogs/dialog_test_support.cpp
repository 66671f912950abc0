/*
 * Sets up a test desktop for the program's dialogs and gives tests short ways to script and
 * inspect them. The fixture maps the drives to test folders and makes one recorder window both the
 * dialogs' owner and the shell's main window. WaitFor and ScriptHelp only queue steps on the
 * driver, which run while a modal dialog is open, so a test queues its script first and then calls
 * the function that shows the dialog.
 */
#include "tests/dialogs/dialog_test_support.h"

#include <sys/stat.h>

#include <memory>

#include "formats/info_dialogs.h"
#include "platform/kernel/module.h"
#include "shell/shell_state.h"
#include "tests/support/test_files.h"
#include "tests/user/window_test_support.h"

namespace {

void MakeFolders(const std::string& path) {
  // Starting at 1 skips the root slash. Only the part before a slash becomes a folder, so "/t/c/x"
  // makes /t and /t/c. Folders that exist already just make mkdir fail, which is ignored.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    ::mkdir(path.substr(0, slash).c_str(), 0700);
}

HWND Top(int controlId) { return ProgramDriver::Control(controlId); }

}  // namespace

void DialogTest::SetUp() {
  WriteFileText(TestPath("WIN.INI"), "[drives]\r\nC=" + TestPath("c") + "\r\nD=" + TestPath("d") + "\r\n");
  MakeFiles({"c/.keep", "d/.keep"});
  Shell().instance = ProgramInstance();
  RegisterRecorder();
  owner_ = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 200, 150});
  Shell().mainWindow = owner_;
  InstallFileInfoDialog();
}

void DialogTest::MakeFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    MakeFolders(TestPath(path));
    if (path.back() != '/') WriteFileText(TestPath(path), "");
  }
}

void DialogTest::WaitFor(const std::string& caption) {
  driver_.When("the dialog " + caption,
               [caption] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == caption; });
}

bool IsEnabled(int controlId) {
  HWND control = Top(controlId);
  return control && IsWindowEnabled(control);
}

bool IsChecked(int controlId) { return IsDlgButtonChecked(GetParent(Top(controlId)), controlId) != 0; }

std::string HelpText() { return ProgramDriver::HelpTopic(); }

void ScriptHelp(ProgramDriver& driver, int helpButton, DWORD context, int closeButton) {
  // The handle is known only once the first step runs, after this function has returned, so the
  // steps share ownership of it.
  auto dialog = std::make_shared<HWND>();
  driver.Then([dialog] { *dialog = ProgramDriver::ActiveWindow(); })
      .Click(helpButton)
      .Expect([context] { EXPECT_EQ(HelpText(), "Thema " + std::to_string(context)); })
      // The help window opens over the dialog and takes the activation; the user moves it aside
      // and comes back to the dialog.
      .Then([dialog] {
        SetWindowPos(ProgramDriver::HelpWindow(), nullptr, GetSystemMetrics(SM_CXSCREEN) - 100,
                     GetSystemMetrics(SM_CYSCREEN) - 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Without this the help window would stay active and the click on closeButton would not
        // look in the dialog.
        SetActiveWindow(*dialog);
      })
      .Click(closeButton);
}
