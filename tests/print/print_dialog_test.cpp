// The print dialog worked by mouse and keys on a headless desktop: the settings shown as they are,
// the fields open only for their choice, lengths in the unit of the unit labels, "Start" printing a
// page where the settings put it while the dialog stays open, and its help topic.
#include "dialogs/print/print_dialog.h"

#include <gtest/gtest.h>

#include "formats/file_names.h"
#include "platform/kernel/ini_file.h"
#include "platform/user/user.h"
#include "print/print_settings.h"
#include "resources/print_ids.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/print/print_test_support.h"
#include "tests/support/test_files.h"

namespace {

bool Enabled(int id) { return IsWindowEnabled(ProgramDriver::Control(id)) != 0; }
bool Checked(int id) { return IsDlgButtonChecked(ProgramDriver::ActiveWindow(), id) != 0; }

class PrintDialogTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    // The help file beside the program, named as start-up names it.
    WriteFileText(TestPath("bin/QUILLON.HLP"), ReadFileText(SourcePath("resources/quillon.hlp")));
    GetHelpFileName(Shell().helpFile);
    ProgramShellSettings().SystemUnit = 0;
    UseDocument(kRgb24, 61, 37);
    driver_.When("the print dialog",
                 [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Drucken"; });
  }
};

TEST_F(PrintDialogTest, ShowsTheSettingsAndOpensEachFieldForItsChoice) {
  ProgramPrintSettings().PrintVertical = 1;
  ProgramPrintSettings().PrintBottom = 0.5f;
  driver_.Expect([] {
    EXPECT_TRUE(Checked(kPrintCentredAcross));
    EXPECT_TRUE(Checked(kPrintAtBottom));
    EXPECT_TRUE(Checked(kPrintScale100));
    EXPECT_FALSE(Checked(kPrintFitted));
    EXPECT_EQ(ProgramDriver::ControlText(kPrintScaleField), "100.0");
    EXPECT_EQ(ProgramDriver::ControlText(kPrintBottomField), "12.70");
    EXPECT_EQ(ProgramDriver::ControlText(kPrintLeftUnit), "mm");
    EXPECT_FALSE(Enabled(kPrintLeftField));
    EXPECT_FALSE(Enabled(kPrintRightField));
    EXPECT_FALSE(Enabled(kPrintTopField));
    EXPECT_TRUE(Enabled(kPrintBottomField));
    EXPECT_FALSE(Enabled(kPrintScaleField));
  });
  driver_.Click(kPrintAtRight).Click(kPrintAtTop).Click(kPrintTypedScale).Expect([] {
    EXPECT_FALSE(Enabled(kPrintLeftField));
    EXPECT_TRUE(Enabled(kPrintRightField));
    EXPECT_TRUE(Enabled(kPrintTopField));
    EXPECT_FALSE(Enabled(kPrintBottomField));
    EXPECT_TRUE(Enabled(kPrintScaleField));
    const PrintSettings& s = ProgramPrintSettings();
    EXPECT_EQ(s.PrintHorizontal, 1);
    EXPECT_EQ(s.PrintVertical, 0);
    EXPECT_EQ(s.PrintSize, 6);
  });
  // The unit labels cycle mm, inch, pt for all four fields.
  driver_.Click(kPrintTopUnit).Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kPrintRightUnit), "inch");
    EXPECT_EQ(ProgramDriver::ControlText(kPrintBottomField), "0.500");
  });
  driver_.Click(kPrintBottomUnit).Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kPrintBottomField), "36.0");
  });
  driver_.Click(2);
  PrintDialog(owner_);
  EXPECT_EQ(ProgramShellSettings().SystemUnit, 2) << "the unit is the program's";
  EXPECT_EQ(ProgramPrintSettings().PrintSize, 6) << "Abbruch keeps the changes";
  EXPECT_EQ(printer_->jobsCreated, 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(PrintDialogTest, StartPrintsWhereTheFieldsSayAndTheDialogStaysOpen) {
  // A left margin of 25.4 mm, typed; a top margin of 0.5 inch after a click on a unit label; a
  // typed scale of 50 %, started with Enter while its field still has the focus.
  driver_.Click(kPrintAtLeft).Press(VK_TAB).Type("25.4").Press(VK_TAB).Expect([] {
    EXPECT_FLOAT_EQ(ProgramPrintSettings().PrintLeft, 1.0f);
    EXPECT_EQ(ProgramDriver::ControlText(kPrintLeftField), "25.40");
  });
  driver_.Click(kPrintLeftUnit).Click(kPrintAtTop).Press(VK_TAB).Type("0.5").Press(VK_TAB);
  driver_.Click(kPrintTypedScale).Press(VK_TAB).Type("50").Press(VK_RETURN);
  driver_.When(
      "the page", [this] { return printer_->jobsFinished == 1; },
      [this] {
        EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Drucken") << "the dialog stays open";
        EXPECT_FLOAT_EQ(ProgramPrintSettings().PrintScale, 50.0f);
        // 150 dpi: one inch from the left, half an inch from the top; 61 x 37 at 50 %.
        EXPECT_EQ(PageDifferences(PrintedPage(), ExpectedSheet(RECT{150, 75, 181, 94})), "");
      });
  // "Start" again prints the page again.
  driver_.Click(1).When("the second page", [this] { return printer_->jobsFinished == 2; });
  driver_.Click(2);
  PrintDialog(owner_);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// The menu offered printing, so a printer gone since (nothing answers at its address) is a
// failure the user is told of, and the dialog stays for another try.
TEST_F(PrintDialogTest, StartOnAPrinterThatCannotBeOpenedSaysSo) {
  WriteFileText(WinIniPath(), "[windows]\ndevice=Gone,CUPS,ipp://127.0.0.1:9/ipp/print\n");
  driver_.Click(1)
      .When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), "Fehler beim Initialisieren des Druckers."); })
      .Answer(IDOK)
      .Expect([] { EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Drucken"); })
      .Click(2);
  PrintDialog(owner_);
  EXPECT_EQ(printer_->jobsCreated, 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(PrintDialogTest, HelpShowsTheDialogsTopicUntilTheDialogCloses) {
  driver_.Click(kPrintHelpButton).Expect([] { EXPECT_EQ(ProgramDriver::HelpTopic(), "Drucken"); });
  driver_.Then([] { SetActiveWindow(FindWindow("", "Drucken")); }).Click(2);
  PrintDialog(owner_);
  EXPECT_EQ(ProgramDriver::HelpWindow(), nullptr);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(PrintDialogTest, OpensOnlyOnACompleteDocument) {
  Document().image = PDFImage{};
  PrintDialog(owner_);
  EXPECT_EQ(FindWindow("", "Drucken"), nullptr);
}

}  // namespace
