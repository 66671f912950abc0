// What the dialog tests share: the program's dialogs on a headless desktop, owned by a plain
// window that stands for the main window; drives C: and D: mapped to folders of the test; and
// looks at the buttons of the dialog on top and at the help it shows (its lists:
// tests/support/list_entries.h).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/program_driver.h"
#include "platform/user/user.h"

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Empty files, their folders made as needed (paths relative to the test's folder).
  static void MakeFiles(const std::vector<std::string>& paths);
  // Waits until the active window has this caption.
  void WaitFor(const std::string& caption);

  ProgramDriver driver_;
  HWND owner_ = nullptr;
};

bool IsEnabled(int controlId);
bool IsChecked(int controlId);
// The title of the topic the help window shows, empty while none is shown.
std::string HelpText();
// Presses the active dialog's help button, expects the topic of the context (the tests have no
// help file, so the help window names the context number), and closes the dialog with
// closeButton. The caller checks that the help is gone once the dialog is.
void ScriptHelp(ProgramDriver& driver, int helpButton, DWORD context, int closeButton);
