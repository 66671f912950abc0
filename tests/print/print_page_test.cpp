// Printing the document as the print dialog's "Start" does, on the test printer: the image lands
// where the layout puts it at every placement and scale, compared pixel by pixel on the PWG page;
// the checks stop with their messages and leave no printer DC behind; a job that the printer
// refuses or breaks off shows its message; "Abbruch" while the page goes out gives the job up.
#include "print/print_page.h"

#include <gtest/gtest.h>

#include "platform/kernel/ini_file.h"
#include "platform/kernel/module.h"
#include "platform/kernel/profile.h"
#include "platform/user/user.h"
#include "print/print_settings.h"
#include "shell/watch_box.h"
#include "tests/print/print_test_support.h"
#include "tests/support/test_files.h"

namespace {

// Runs PrintDocumentPage against the fixture's test printer and judges it by the returned outcome,
// by printer_'s counters and by the page received. DriverLoaded looks the driver up by its module
// name, so a DC that some path failed to delete shows after the call.
class PrintPageTest : public PrintTest {
 protected:
  // No printer DC is left: each holds a load of the driver.
  static bool DriverLoaded() { return GetModuleHandle("TESTPWG") != nullptr; }
};

TEST_F(PrintPageTest, TheImageLandsWhereTheLayoutPutsIt) {
  UseDocument(kRgb24, 61, 37);
  struct Case {
    const char* what;
    PrintSettings settings;
    RECT rect;
  };
  // The printable area is 1199 x 1650 pixels at 150 dpi, so 1 inch is 150 pixels. At 50 % the
  // image is 30.5 x 18.5, rounded to 31 x 19; at 71 % it is 43 x 26, set off by 0.2 * 150 = 30 and
  // 0.4 * 150 = 60. Typed 333 % gives 203 x 123, with (1650 - 123) / 2 cut to 763 above it.
  const Case cases[] = {
      // Centred at 100 %: (1199 - 61) / 2, (1650 - 37) / 2.
      {"centred at 100 %", PrintSettings{2, 0, 0, 2, 0, 0, 2, 100}, RECT{569, 806, 630, 843}},
      {"left and top margins at 50 %", PrintSettings{0, 1.0f, 0, 0, 0.5f, 0, 0, 100}, RECT{150, 75, 181, 94}},
      {"right and bottom margins at 71 %", PrintSettings{1, 0, 0.2f, 1, 0, 0.4f, 1, 100},
       RECT{1199 - 30 - 43, 1650 - 60 - 26, 1199 - 30, 1650 - 60}},
      {"141 %", PrintSettings{0, 0, 0, 0, 0, 0, 3, 100}, RECT{0, 0, 86, 52}},
      {"200 %", PrintSettings{0, 0, 0, 0, 0, 0, 4, 100}, RECT{0, 0, 122, 74}},
      // 1199 / 61 = 19.66 limits: 1199 x 727.
      {"fitted", PrintSettings{2, 0, 0, 2, 0, 0, 5, 100}, RECT{0, 461, 1199, 1188}},
      {"typed 333 %", PrintSettings{0, 0, 0, 2, 0, 0, 6, 333}, RECT{0, 763, 203, 886}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramPrintSettings() = c.settings;
    EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kPrinted);
    EXPECT_EQ(PageDifferences(PrintedPage(), ExpectedSheet(c.rect)), "");
  }
  // One finished job for each case: none was sent twice or dropped.
  EXPECT_EQ(printer_->jobsFinished, static_cast<int>(std::size(cases)));
  EXPECT_EQ(printer_->lastTitle, "BILD.PDF");
  EXPECT_FALSE(DriverLoaded());
}

TEST_F(PrintPageTest, GrayAndPaletteImagesPrintInTheirColours) {
  for (const ImageKind& kind : {kGray8, kPalette4}) {
    SCOPED_TRACE(kind.name);
    UseDocument(kind, 40, 30);
    ProgramPrintSettings() = PrintSettings{0, 0, 0, 0, 0, 0, 3, 100};
    ASSERT_EQ(PrintDocumentPage(owner_), PrintOutcome::kPrinted);
    // At 141 %, 40 x 30 becomes 56.6 x 42.4 and rounds to 57 x 42.
    EXPECT_EQ(PageDifferences(PrintedPage(), ExpectedSheet(RECT{0, 0, 57, 42})), "");
  }
}

TEST_F(PrintPageTest, ChecksStopWithTheirMessageAndLeaveNoPrinterDC) {
  UseDocument(kRgb24, 100, 50);
  struct Case {
    const char* what;
    PrintSettings settings;
    const char* message;
  };
  // 1500 % makes 100 pixels 1500, more than the 1199 across. A left margin of 7.8 inches is 1170
  // pixels, and 1170 + 100 passes the edge although the image itself would fit. A scale of 0
  // leaves no pixel.
  const Case cases[] = {
      {"too large", PrintSettings{2, 0, 0, 2, 0, 0, 6, 1500},
       "Das Bild ist zu groß für die aktuelle Papiergröße."},
      {"outside the margins", PrintSettings{0, 7.8f, 0, 2, 0, 0, 2, 100},
       "Das Bild ragt über den eingestellten Rand hinaus."},
      {"a typed scale of 0", PrintSettings{2, 0, 0, 2, 0, 0, 6, 0},
       "Bei diesem Maßstab ist das Bild kleiner als ein Druckpunkt."},
  };
  // The answers are queued before anything is printed, because PrintDocumentPage does not return
  // until its message box is closed. The steps run in the order they were added, so both loops
  // must go through the cases in the same order.
  for (const Case& c : cases) {
    // The step runs after this pass of the loop has ended, so the lambda takes a copy of the text
    // and no reference to c.
    const std::string message = c.message;
    driver_
        .When(
            "the message", [] { return !ProgramDriver::MessageBoxText().empty(); },
            [message] { EXPECT_EQ(ProgramDriver::MessageBoxText(), message); })
        .Answer(IDOK);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramPrintSettings() = c.settings;
    EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kRefused);
    EXPECT_FALSE(DriverLoaded());
  }
  // The checks come before the job is started, so the printer has not even seen one.
  EXPECT_EQ(printer_->jobsCreated, 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(PrintPageTest, APrinterOfFewerColoursAsksFirst) {
  struct Case {
    ImageKind kind;
    ColorMode printer;
    const char* question;
    int answer;
    PrintOutcome outcome;
  };
  // A palette image counts as a colour image and gets the same question as the 24-bit one. IDNO
  // ends in kDeclined; IDYES prints in spite of the missing colours.
  const Case cases[] = {
      {kGray8, ColorMode::kBlack, "Sie möchten ein Graustufenbild drucken", IDNO, PrintOutcome::kDeclined},
      {kRgb24, ColorMode::kGray, "Sie möchten ein Farbbild drucken", IDYES, PrintOutcome::kPrinted},
      {kPalette4, ColorMode::kBlack, "Sie möchten ein Farbbild drucken", IDNO, PrintOutcome::kDeclined},
  };
  for (const Case& c : cases) {
    const std::string question = c.question;
    driver_
        .When(
            "the question", [] { return !ProgramDriver::MessageBoxText().empty(); },
            [question] { EXPECT_EQ(ProgramDriver::MessageBoxText().rfind(question, 0), 0u); })
        .Answer(c.answer);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind.name);
    UseDocument(c.kind, 20, 10);
    // The list of modes and the default change together, so that the printer has this one mode and
    // no other to fall back on.
    printer_->facts.modes = {c.printer};
    printer_->facts.defaultMode = c.printer;
    EXPECT_EQ(PrintDocumentPage(owner_), c.outcome);
    EXPECT_FALSE(DriverLoaded());
  }
  // Of the three cases, the one answered with IDYES got through.
  EXPECT_EQ(printer_->jobsFinished, 1);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  // A gray image on a gray printer asks nothing.
  UseDocument(kGray8, 20, 10);
  printer_->facts.modes = {ColorMode::kGray};
  printer_->facts.defaultMode = ColorMode::kGray;
  EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kPrinted);
}

TEST_F(PrintPageTest, AJobThePrinterRefusesOrBreaksOffShowsItsMessage) {
  UseDocument(kRgb24, 200, 100);
  // Queues one message box and its answer. The three calls below must stand in the order in which
  // the failures are caused, since the steps are worked off one after the other.
  const auto expectMessage = [this](const char* text) {
    const std::string message = text;
    driver_
        .When(
            "the message", [] { return !ProgramDriver::MessageBoxText().empty(); },
            [message] { EXPECT_EQ(ProgramDriver::MessageBoxText(), message); })
        .Answer(IDOK);
  };
  expectMessage("Fehler beim Initialisieren des Druckers.");
  expectMessage("Fehler beim Drucken. Der Auftrag wurde abgebrochen.");
  expectMessage("Fehler beim Drucken. Der Auftrag wurde abgebrochen.");
  // Refused when the job starts, the bytes stop arriving, refused when it is complete.
  printer_->refuseJobs = true;
  EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kFailed);
  printer_->refuseJobs = false;
  // Here the job has started and breaks off on the way, unlike the one refused before, so the
  // message is the one for a failed print and not for the initialisation.
  printer_->failAfter = 5000;
  EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kFailed);
  // The count covers both failures so far: the job refused at its start left nothing to cancel.
  EXPECT_EQ(printer_->jobsCancelled, 1);
  // Takes the limit away again, so that the next failure has refuseAtEnd as its single cause.
  printer_->failAfter = -1;
  printer_->refuseAtEnd = true;
  EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kFailed);
  EXPECT_EQ(printer_->jobsFinished, 0);
  // After three failures neither the watch box nor the driver may be left over, or the next job
  // would start with remains of the last.
  EXPECT_EQ(WatchBoxWindow(), nullptr);
  EXPECT_FALSE(DriverLoaded());
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  // The program goes on: the next job prints.
  printer_->refuseAtEnd = false;
  EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kPrinted);
  EXPECT_EQ(printer_->jobsFinished, 1);
}

TEST_F(PrintPageTest, CancelWhileThePageGoesOutGivesTheJobUp) {
  UseDocument(kRgb24, 300, 200);
  // Once the page's bytes flow, "Abbruch" in the watch box; nothing is shown after it.
  driver_
      .When(
          "the page going out", [this] { return printer_->bytesWritten > 0 && WatchBoxWindow(); },
          [] {
            // These run while PrintDocumentPage is still at work: the box names the printer, and
            // its texts can be read only before the click closes it.
            EXPECT_EQ(ProgramDriver::Text(WatchBoxWindow()), "Drucker Operation");
            EXPECT_EQ(ProgramDriver::ControlText(kWatchLine1), "Ausgabe auf");
            EXPECT_EQ(ProgramDriver::ControlText(kWatchLine2), "Test Printer");
            EXPECT_EQ(ProgramDriver::ControlText(kWatchLine3), "Bitte warten ...");
          })
      .Click(kWatchCancel);
  // A job given up by the user is kCancelled and not kFailed. No step for a message box is queued,
  // since none is expected.
  EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kCancelled);
  EXPECT_EQ(printer_->jobsCancelled, 1);
  EXPECT_EQ(printer_->jobsFinished, 0);
  EXPECT_EQ(WatchBoxWindow(), nullptr);
  // The owner must take input again once the box is gone; left disabled, it would shut the user
  // out of the program.
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_FALSE(DriverLoaded());
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(PrintPageTest, WithoutAPrinterOrADocumentNothingHappens) {
  // The fixture's printer is in place at this point, so the missing document alone decides the
  // outcome.
  EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kNoDocument);
  UseDocument(kRgb24, 20, 10);
  // A device entry has three parts, name, driver and port. Without the port it names no printer
  // that can be opened.
  WriteFileText(WinIniPath(), "[windows]\ndevice=Test Printer,TESTPWG\n");
  EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kNoPrinter);
  WriteFileText(WinIniPath(), "");
  EXPECT_EQ(PrintDocumentPage(owner_), PrintOutcome::kNoPrinter) << "no print system either";
  EXPECT_EQ(printer_->jobsCreated, 0);
}

}  // namespace
