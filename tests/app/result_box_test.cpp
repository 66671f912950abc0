/*
 * Shows results and a yes/no question in message boxes that a driver answers, and checks their
 * texts, the first one's caption, and that the main window is disabled while that box is open and
 * enabled again afterwards.
 */
#include <gtest/gtest.h>

#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "resources/document_ids.h"
#include "shell/message_boxes.h"
#include "shell/result_messages.h"
#include "shell/shell_state.h"
#include "tests/user/window_test_support.h"

namespace {

TEST(ResultBoxes, AreRealBoxesOwnedByTheMainWindow) {
  ProgramDriver driver;
  Shell().instance = ProgramInstance();
  RegisterRecorder();
  HWND main = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Shell().mainWindow = main;
  // Queued before the calls, since a box has to be answered while ShowResult is still running. The
  // text expected names the output file, not the input.
  driver
      .Expect([&] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "Fehler beim Schreiben auf die Datei\nC:\\OUT.TIF.");
        EXPECT_EQ(ProgramDriver::Text(GetActiveWindow()), "Quillon für Windows");
        EXPECT_FALSE(IsWindowEnabled(main));
      })
      .Answer(IDOK);
  // The hundreds digit names the step, not the message.
  ShowResult(104, "C:\\IN.PDF", "C:\\OUT.TIF");
  ShowResult(1007, "C:\\IN.PDF", "C:\\OUT.TIF");
  ShowResult(2009, "C:\\IN.PDF", "C:\\OUT.TIF");
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_TRUE(driver.Finished()) << driver.Problems();

  driver
      .Expect([] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "Die Ausgabedatei existiert schon. Überschreiben?");
      })
      .Answer(IDNO);
  EXPECT_EQ(AskYesNo(main, kOverwriteText), IDNO);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

}  // namespace
